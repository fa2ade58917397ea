10 mod 2.5
