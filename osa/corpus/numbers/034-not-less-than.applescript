5 is not less than 5
