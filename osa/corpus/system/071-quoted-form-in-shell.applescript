set f to "/tmp/a b.txt"
do shell script "touch " & quoted form of f
return
