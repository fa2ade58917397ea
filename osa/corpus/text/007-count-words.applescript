count words of "the quick brown fox"
