first word of "alpha beta"
