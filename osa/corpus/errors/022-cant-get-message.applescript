try
    get item 5 of {1, 2}
on error m
    return m
end try
