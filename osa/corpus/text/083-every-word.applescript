every word of "a b"
