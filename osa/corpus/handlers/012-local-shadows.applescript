set x to 1
on f()
    local x
    set x to 99
    return x
end f
return f() + x
