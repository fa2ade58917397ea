set n to 0
repeat 500000000 times
    set n to n + 1
    if n = 10 then exit repeat
end repeat
n
