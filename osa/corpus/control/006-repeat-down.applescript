set out to {}
repeat with i from 3 to 1 by -1
    set end of out to i
end repeat
out
