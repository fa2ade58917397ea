offset of "lo" in "hello"
