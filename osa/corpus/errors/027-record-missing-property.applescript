try
    return b of {a:1}
on error number n
    return n
end try
