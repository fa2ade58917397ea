{"a", "b"} as text
