property hits : 0
set hits to hits + 1
return hits
