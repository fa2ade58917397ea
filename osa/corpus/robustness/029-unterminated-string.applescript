set s to "open
