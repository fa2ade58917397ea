{a:1, b:2} contains {a:1}
