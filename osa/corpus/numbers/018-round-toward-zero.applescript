round -2.7 rounding toward zero
