choose from list {"a", "b", "c"} with multiple selections allowed
