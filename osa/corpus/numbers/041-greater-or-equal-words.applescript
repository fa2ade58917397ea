3 is greater than or equal to 4
