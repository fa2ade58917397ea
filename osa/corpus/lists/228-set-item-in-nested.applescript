set grid to {{0, 0}, {0, 0}}
set item 1 of item 2 of grid to 5
{item 1 of item 2 of grid, item 1 of item 1 of grid}
