try
    tell application "Keynote" to show next
on error m
    return (m contains "not supported") and (m contains "Keynote" or m contains "show next")
end try
