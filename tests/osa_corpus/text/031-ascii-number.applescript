ASCII number "a"
