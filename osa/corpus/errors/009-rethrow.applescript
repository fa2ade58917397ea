try
    try
        error "inner" number 7
    on error m number n
        error "outer: " & m number n
    end try
on error m2 number n2
    return m2 & " " & n2
end try
