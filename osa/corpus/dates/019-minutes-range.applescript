set m to minutes of (current date)
m ≥ 0 and m < 60
