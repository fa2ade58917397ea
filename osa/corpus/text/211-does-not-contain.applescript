"abcdef" does not contain "xyz"
