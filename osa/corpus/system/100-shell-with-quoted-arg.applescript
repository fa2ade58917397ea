set f to "/tmp/it's here"
do shell script "ls " & quoted form of f
return
