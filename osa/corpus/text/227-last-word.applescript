last word of "play the next song"
