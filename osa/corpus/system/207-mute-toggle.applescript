set muted to output muted of (get volume settings)
set volume output muted (not muted)
