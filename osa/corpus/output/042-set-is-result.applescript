set x to 5
