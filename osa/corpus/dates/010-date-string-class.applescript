class of (date string of (current date))
