set L to {}
copy "x" to end of L
copy "y" to end of L
L
