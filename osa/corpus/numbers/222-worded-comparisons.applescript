{5 is greater than 3, 5 is not less than 5, 2 is less than or equal to 1, 4 comes after 3, 3 comes before 4}
