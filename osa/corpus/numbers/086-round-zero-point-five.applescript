round 0.5
