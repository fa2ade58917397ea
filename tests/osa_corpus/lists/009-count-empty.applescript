count of {}
