ASCII character ((ASCII number "a") - 32)
