-- application: language
-- construct: exists after its object in parentheses, repeat until … exists
-- outcome: runs
tell application "System Events"
	set tries to 0
	repeat until (process "Finder" exists) or tries > 2
		set tries to tries + 1
	end repeat
end tell
return tries
