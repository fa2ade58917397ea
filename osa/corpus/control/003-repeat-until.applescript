set x to 10
repeat until x ≤ 0
    set x to x - 3
end repeat
x
