{offset of "lo" in "hello", offset of "z" in "hello"}
