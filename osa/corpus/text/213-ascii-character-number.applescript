(ASCII character 65) & (ASCII number "b")
