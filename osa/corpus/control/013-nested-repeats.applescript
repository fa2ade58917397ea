set n to 0
repeat with i from 1 to 3
    repeat with j from 1 to 4
        set n to n + 1
    end repeat
end repeat
n
