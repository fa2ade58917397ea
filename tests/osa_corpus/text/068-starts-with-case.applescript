"Hello" starts with "hello"
