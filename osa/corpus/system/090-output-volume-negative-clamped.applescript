set volume output volume -5
