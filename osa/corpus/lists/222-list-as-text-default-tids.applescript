{"a", "b", 1} as text
