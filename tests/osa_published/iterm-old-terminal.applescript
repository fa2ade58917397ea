-- application: iTerm
-- construct: iTerm's old make new terminal / launch session, then write text to the last session
-- outcome: runs
-- prints: tell application "iTerm" to write text "htop"
tell application "iTerm"
	set t to (make new terminal)
	tell t
		launch session "Default"
		tell the last session
			write text "htop"
		end tell
	end tell
end tell
