say "Hello"
