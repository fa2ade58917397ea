text 1 thru -2 of "hello!"
