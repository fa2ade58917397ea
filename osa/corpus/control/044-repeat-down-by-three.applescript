set out to {}
repeat with i from 10 to 1 by -3
    set end of out to i
end repeat
out
