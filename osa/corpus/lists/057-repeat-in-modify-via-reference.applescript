set L to {1, 2, 3}
repeat with x in L
    set contents of x to x * 10
end repeat
L
