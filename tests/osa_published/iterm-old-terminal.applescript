-- application: iTerm
-- construct: iTerm's old make new terminal / launch session
-- outcome: unsupported
-- says: terminal
tell application "iTerm"
	set t to (make new terminal)
	tell t
		launch session "Default"
	end tell
end tell
