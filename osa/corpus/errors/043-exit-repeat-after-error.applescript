set tries to 0
repeat
    set tries to tries + 1
    try
        if tries < 3 then error "not yet"
        exit repeat
    end try
end repeat
tries
