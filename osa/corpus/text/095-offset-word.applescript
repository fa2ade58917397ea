offset of "world" in "hello world"
