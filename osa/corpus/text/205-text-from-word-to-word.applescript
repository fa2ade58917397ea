text from word 2 to word 3 of "one two three four"
