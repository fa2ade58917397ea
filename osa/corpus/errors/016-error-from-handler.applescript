on f()
    error "deep" number 3
end f
try
    f()
on error m
    return m
end try
