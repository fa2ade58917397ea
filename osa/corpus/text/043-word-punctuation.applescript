word 1 of "Hello, world!"
