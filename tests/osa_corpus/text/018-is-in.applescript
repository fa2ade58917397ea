"ell" is in "hello"
