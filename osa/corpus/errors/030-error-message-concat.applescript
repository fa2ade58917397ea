try
    error "Level " & 3 & " failed"
on error m
    m
end try
