set names to {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"}
set n to 61
(item ((n mod 12) + 1) of names) & ((n div 12) - 1)
