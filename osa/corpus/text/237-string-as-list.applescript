"abc" as list
