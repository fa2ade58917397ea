{1, 2, 3} ends with {3}
