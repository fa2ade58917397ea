set n to 0
repeat with i from 5 to 1
    set n to n + 1
end repeat
n
