{1.5, "x", true}
