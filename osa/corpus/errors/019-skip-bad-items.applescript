set total to 0
repeat with v in {"1", "x", "3"}
    try
        set total to total + (v as integer)
    end try
end repeat
return total
