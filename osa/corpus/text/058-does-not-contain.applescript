"abc" does not contain "d"
