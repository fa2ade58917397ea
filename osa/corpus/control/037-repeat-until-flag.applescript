set done to false
set n to 0
repeat until done
    set n to n + 1
    set done to (n = 3)
end repeat
n
