do shell script "ls " & quoted form of "/tmp/My Dir"
return
