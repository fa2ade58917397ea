set a to 2set b to 5a * b
