class of (1.5 * 2)
