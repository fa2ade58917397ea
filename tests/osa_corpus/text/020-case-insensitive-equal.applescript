"ABC" = "abc"
