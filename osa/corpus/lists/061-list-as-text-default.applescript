{1, 2, 3} as text
