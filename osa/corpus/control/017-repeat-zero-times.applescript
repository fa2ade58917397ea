set n to 0
repeat 0 times
    set n to n + 1
end repeat
n
