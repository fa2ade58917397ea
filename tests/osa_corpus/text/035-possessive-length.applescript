"hello"'s length
