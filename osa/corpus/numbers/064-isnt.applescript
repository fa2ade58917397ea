3 isn't 4
