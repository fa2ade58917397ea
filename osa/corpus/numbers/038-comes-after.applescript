5 comes after 3
