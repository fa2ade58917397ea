"Volume " & (round (64 / 127 * 100))
