{id of "A", character id 233}
