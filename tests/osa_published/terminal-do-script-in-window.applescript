-- application: Terminal
-- construct: do script … in front window, falling back in a try
-- outcome: runs
-- prints: tell application "Terminal" to do script "cd ~/src && make"
tell application "Terminal"
	try
		do script "cd ~/src && make" in front window
	on error
		do script "cd ~/src && make"
	end try
end tell
