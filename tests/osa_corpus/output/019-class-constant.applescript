class of 1
