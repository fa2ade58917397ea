5 mod -3
