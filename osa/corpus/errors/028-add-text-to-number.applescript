try
    return 1 + "x"
on error number n
    return n
end try
