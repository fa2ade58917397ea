item 2 of item 2 of {1, {2, 3}}
