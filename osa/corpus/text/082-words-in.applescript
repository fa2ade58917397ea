count of words in "a b c"
