class of (random number from 1 to 10)
