class of {a:1}
