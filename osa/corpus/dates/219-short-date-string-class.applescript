class of (short date string of (current date))
