{a:1, b:2} contains {b:2}
