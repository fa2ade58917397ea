on check(v)
    if v > 127 then error "Value out of range: " & v number 1001
    return v
end check
check(200)
