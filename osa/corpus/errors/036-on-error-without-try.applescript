on error m
    return m
end try
