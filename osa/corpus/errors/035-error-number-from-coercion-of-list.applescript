try
    {1, 2} as integer
on error number n
    n
end try
