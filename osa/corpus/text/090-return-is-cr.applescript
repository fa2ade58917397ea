return = (ASCII character 13)
