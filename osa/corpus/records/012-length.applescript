length of {a:1}
