try
    error number -128
on error e number n
    n
end try
