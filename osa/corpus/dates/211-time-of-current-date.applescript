set t to time of (current date)
t ≥ 0 and t < 86400
