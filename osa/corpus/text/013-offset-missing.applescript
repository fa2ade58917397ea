offset of "z" in "hello"
