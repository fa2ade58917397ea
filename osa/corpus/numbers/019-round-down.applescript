round -2.2 rounding down
