(0.1 + 0.2) as text
