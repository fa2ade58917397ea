set out to {}
repeat with i from 1 to 6
    if i mod 2 = 0 then set end of out to i
end repeat
out
