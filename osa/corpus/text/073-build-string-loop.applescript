set s to ""
repeat with i from 1 to 5
    set s to s & i
end repeat
s
