7 mod 7
