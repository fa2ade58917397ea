{"a", "b"} does not contain "c"
