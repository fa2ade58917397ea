text -3 thru -1 of "hello"
