set s to seconds of (current date)
s ≥ 0 and s < 60
