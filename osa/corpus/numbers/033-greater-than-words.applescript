5 is greater than 3
