set L to {1, 2}
every item of L
