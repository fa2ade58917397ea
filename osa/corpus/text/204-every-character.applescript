every character of "abc"
