set midi_value to 64
on scale(v)
    return round (v / 127 * 100)
end scale
scale(midi_value)
