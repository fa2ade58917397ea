(64 / 127 * 100) as integer
