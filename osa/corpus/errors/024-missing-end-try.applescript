try
    set x to 1
on error
    set x to 2
