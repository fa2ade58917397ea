count of "a b c"
