class of "x"
