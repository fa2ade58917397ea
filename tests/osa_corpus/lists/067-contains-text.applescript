{"a", "b"} contains "a"
