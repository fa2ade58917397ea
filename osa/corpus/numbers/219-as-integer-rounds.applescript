{3.7 as integer, 2.5 as integer, "42" as integer}
