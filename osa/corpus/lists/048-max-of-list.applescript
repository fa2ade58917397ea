set best to 0
repeat with v in {4, 9, 2}
    if v > best then set best to contents of v
end repeat
best
