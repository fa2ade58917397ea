on set_level(v)
    return v * 2
end set_level
set_level(21)
