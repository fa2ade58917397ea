set x to 3.14159
(round (x * 100)) / 100
