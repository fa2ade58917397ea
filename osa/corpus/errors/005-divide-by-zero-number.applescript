try
    1 / 0
on error m number n
    return n
end try
