(5 > 3) = true
