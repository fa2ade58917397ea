class of (month of (current date))
