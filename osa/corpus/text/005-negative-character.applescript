character -2 of "hello"
