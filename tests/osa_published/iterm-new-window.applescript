-- application: iTerm
-- construct: create window with default profile, then write text in its session
-- outcome: runs
-- prints: tell application "iTerm" to write text "top"
tell application "iTerm"
	set w to (create window with default profile)
	tell current session of w
		write text "top"
	end tell
end tell
