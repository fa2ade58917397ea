try
    item 10 of {1, 2}
on error number n
    return n
end try
