with timeout of 5 seconds
    set x to 1
end timeout
x
