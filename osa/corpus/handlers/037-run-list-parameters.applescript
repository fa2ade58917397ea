on run {x, y}
    return y & x
end run
