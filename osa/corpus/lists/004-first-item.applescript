first item of {"a", "b"}
