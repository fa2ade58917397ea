set grid to {{1, 2}, {3, 4}}
item 2 of item 2 of grid
