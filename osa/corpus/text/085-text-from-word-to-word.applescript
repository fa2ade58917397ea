text from word 2 to word 3 of "a b c d"
