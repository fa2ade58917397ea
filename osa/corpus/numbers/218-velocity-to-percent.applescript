set midiValue to 100
round (midiValue / 127 * 100)
