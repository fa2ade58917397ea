count of (5 as list)
