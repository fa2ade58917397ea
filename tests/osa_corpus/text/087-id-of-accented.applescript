id of "é"
