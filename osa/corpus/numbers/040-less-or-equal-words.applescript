5 is less than or equal to 5
