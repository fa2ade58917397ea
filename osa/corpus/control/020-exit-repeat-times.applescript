set n to 0
repeat 10 times
    set n to n + 1
    if n ≥ 4 then exit repeat
end repeat
n
