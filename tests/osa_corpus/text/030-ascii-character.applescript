ASCII character 65
