(current date) + 5 * minutes > (current date)
