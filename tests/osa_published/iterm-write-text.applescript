-- application: iTerm
-- construct: write text to the current session of the current window
-- outcome: runs
-- prints: tell application "iTerm" to write text "git status"
tell application "iTerm"
	activate
	tell current session of current window
		write text "git status"
	end tell
end tell
