length of "hello"
