tell application "Terminal" to do script "ls"
