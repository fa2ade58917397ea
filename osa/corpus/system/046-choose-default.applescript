choose from list {"a", "b"} default items {"b"}
