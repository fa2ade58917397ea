2 is less than 10
