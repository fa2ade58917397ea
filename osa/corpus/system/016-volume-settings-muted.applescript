output muted of (get volume settings)
