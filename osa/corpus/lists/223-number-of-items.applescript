set L to {"x", "y", "z"}
number of items in L
