-- application: Terminal
-- construct: activate Terminal and do script a command
-- outcome: runs
-- prints: tell application "Terminal" to do script "htop"
tell application "Terminal"
	activate
	do script "htop"
end tell
