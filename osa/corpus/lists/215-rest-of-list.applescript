rest of {"head", "a", "b"}
