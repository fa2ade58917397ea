try
    "abc" as integer
on error number n
    return n
end try
