{round 2.1 rounding up, round 2.9 rounding down, round -2.9 rounding toward zero, round -2.1 rounding up}
