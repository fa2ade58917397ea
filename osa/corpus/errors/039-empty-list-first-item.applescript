try
    set x to item 1 of {}
on error
    set x to "empty"
end try
x
