try
    error "x" number 501
on error m number n
    return n
end try
