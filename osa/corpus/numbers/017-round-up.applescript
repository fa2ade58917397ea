round 2.1 rounding up
