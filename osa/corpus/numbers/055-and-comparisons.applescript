7 is greater than 2 and 2 is less than 3
