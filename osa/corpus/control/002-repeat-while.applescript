set x to 1
repeat while x < 100
    set x to x * 2
end repeat
x
