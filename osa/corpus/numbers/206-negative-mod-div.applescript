{-7 mod 3, -7 div 3, 7.5 mod 2}
