try
    "abc" as integer
on error m
    return m
end try
