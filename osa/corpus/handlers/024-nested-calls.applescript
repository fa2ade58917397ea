on sq(x)
    return x * x
end sq
sq(sq(3)) + 1
