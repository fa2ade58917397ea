return sq(7)
on sq(x)
    return x * x
end sq
