set out to {}
repeat with n in {1, 2, 3, 4, 5, 6}
    if n mod 2 = 0 then set end of out to contents of n
end repeat
out
