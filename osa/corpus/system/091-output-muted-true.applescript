set volume output muted true
