(3 as text) & 4
