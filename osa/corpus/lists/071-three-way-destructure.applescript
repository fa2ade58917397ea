set {x, y, z} to {1, 2, 3}
z
