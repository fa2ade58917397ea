{"b" is in "abc", "z" is not in "abc"}
