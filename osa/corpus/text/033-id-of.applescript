id of "A"
