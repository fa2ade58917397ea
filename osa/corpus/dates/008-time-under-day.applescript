time of (current date) < 86400
