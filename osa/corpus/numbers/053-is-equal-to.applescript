5 is equal to 5
