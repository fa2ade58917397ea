try
    error "msg"
on error e number n
    return n
end try
