set r to {notes:{}}
set end of notes of r to 36
count of notes of r
