try
    error "bad" number -1700 from "x" to integer
on error m number n
    return m & n
end try
