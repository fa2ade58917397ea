the first character of "xyz"
