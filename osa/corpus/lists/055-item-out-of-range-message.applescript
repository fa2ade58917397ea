try
    set L to {1, 2, 3}
    item 7 of L
on error m
    m
end try
