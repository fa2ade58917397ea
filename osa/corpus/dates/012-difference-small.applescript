((current date) - (current date)) < 5
