try
    error "z"
on error
    return "handled"
end try
