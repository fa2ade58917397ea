last word of "alpha beta"
