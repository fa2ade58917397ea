class of {1}
