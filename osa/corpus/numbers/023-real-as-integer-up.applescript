3.7 as integer
