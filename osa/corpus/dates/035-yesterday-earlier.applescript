(current date) - 1 * days < (current date)
