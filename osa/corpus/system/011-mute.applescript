set volume with output muted
