set n to 0
repeat while false
    set n to n + 1
end repeat
n
