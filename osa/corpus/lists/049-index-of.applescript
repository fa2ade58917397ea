set L to {"a", "b", "c"}
repeat with i from 1 to count of L
    if item i of L is "c" then exit repeat
end repeat
i
