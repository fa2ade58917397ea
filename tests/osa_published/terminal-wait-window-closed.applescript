-- application: Terminal
-- construct: a window kept in a variable, then repeat while that window exists
-- outcome: runs
-- prints: tell application "System Events" to exists process "Terminal"
tell application "Terminal"
	do script "make test"
	set shown to window 1
	repeat while shown exists
		delay 2
	end repeat
end tell
