set okCount to 0
repeat with i from 1 to 5
    try
        if i = 3 then error "skip"
        set okCount to okCount + 1
    end try
end repeat
okCount
