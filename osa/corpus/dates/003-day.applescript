day of (current date) ≥ 1
