2 comes before 1
