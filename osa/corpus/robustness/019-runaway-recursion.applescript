on f(n)
    return f(n + 1)
end f
f(1)
