count of (every word of "the quick brown fox jumps")
