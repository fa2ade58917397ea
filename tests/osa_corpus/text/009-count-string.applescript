count "hello"
