say "Preset " & 4
