date string of (current date) is not ""
