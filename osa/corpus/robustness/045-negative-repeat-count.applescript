set n to 0
repeat -5 times
    set n to n + 1
end repeat
n
