on firstEven(L)
    repeat with n in L
        if n mod 2 = 0 then return contents of n
    end repeat
    return missing value
end firstEven
firstEven({3, 5, 8, 10})
