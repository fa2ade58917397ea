run script "3 * 7"
