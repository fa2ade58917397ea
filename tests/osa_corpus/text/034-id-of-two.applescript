id of "AB"
