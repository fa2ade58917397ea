5.5 mod 2
