round 7.9 rounding down
