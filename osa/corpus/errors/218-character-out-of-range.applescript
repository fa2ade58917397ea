character 10 of "abc"
