set midiValue to 32
set volume output volume (midiValue / 127 * 100) as integer
