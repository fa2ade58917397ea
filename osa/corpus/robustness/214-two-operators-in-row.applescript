set x to 1 + * 2
