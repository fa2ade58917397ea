class of (year of (current date))
