class of (current date)
