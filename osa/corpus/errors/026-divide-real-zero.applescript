try
    5 / 0.0
on error number n
    return n
end try
