try
    error number 600
on error m number n
    return n
end try
