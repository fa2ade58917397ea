words of "Hello, world! How are you?"
