every integer of {1, "a", 2, 3.5, "b"}
