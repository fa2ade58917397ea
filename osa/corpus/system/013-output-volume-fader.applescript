set volume output volume (64 / 127 * 100)
