length of {}
