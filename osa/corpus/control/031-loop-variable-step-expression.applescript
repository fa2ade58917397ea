set s to 0
set n to 4
repeat with i from 1 to n * 2
    set s to s + 1
end repeat
s
