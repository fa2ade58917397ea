count of (every text of {1, "a", "b"})
