set r to {notes:{}}
set end of notes of r to 60
set end of notes of r to 64
notes of r
