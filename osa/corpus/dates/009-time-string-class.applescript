class of (time string of (current date))
