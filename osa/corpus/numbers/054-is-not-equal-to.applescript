5 is not equal to 6
