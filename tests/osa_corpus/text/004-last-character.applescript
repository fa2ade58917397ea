last character of "hello"
