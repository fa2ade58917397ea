tell application "Terminal" to do script "top"
