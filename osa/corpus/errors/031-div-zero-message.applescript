try
    set x to 0
    10 / x
on error m number n
    return n
end try
