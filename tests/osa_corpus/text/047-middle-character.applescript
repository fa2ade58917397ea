middle character of "abc"
