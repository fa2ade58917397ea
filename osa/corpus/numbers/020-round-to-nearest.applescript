round 2.6 rounding to nearest
