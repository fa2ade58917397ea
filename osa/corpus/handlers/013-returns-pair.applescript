on pair()
    return {1, 2}
end pair
set {a, b} to pair()
return a + b
