item 3 of {}
