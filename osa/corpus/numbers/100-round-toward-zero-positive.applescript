round 7.9 rounding toward zero
