on half(x)
    return x / 2
end
half(9)
