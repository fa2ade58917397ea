tell application "Photos" to get name of every album
