set a to alias "Macintosh HD:Users:"
