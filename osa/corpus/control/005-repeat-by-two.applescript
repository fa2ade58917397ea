set s to 0
repeat with i from 1 to 10 by 2
    set s to s + i
end repeat
s
