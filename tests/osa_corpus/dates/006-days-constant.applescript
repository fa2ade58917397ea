2 * days
