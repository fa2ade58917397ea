set volume without output muted
