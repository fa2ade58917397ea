set count_ to 0
repeat with i from 1 to 3
    repeat with j from 1 to 3
        if j = 2 then exit repeat
        set count_ to count_ + 1
    end repeat
end repeat
count_
