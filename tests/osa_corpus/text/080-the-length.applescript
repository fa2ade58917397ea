the length of "abc"
