set h to hours of (current date)
h ≥ 0 and h < 24
