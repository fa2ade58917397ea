character 1 of "hello"
