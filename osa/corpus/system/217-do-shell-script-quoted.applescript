set f to "My Song.mp3"
do shell script "ls -l " & quoted form of f
