(10 ^ 2) as integer
