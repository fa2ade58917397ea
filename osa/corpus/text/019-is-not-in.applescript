"abc" is not in "xyz"
