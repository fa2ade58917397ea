word 2 of "the quick brown fox"
