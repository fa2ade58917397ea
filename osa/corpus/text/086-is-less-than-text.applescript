"a" is less than "b"
