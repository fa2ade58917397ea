-- application: Google Chrome
-- construct: title of the active tab in a repeat over windows
-- outcome: unsupported
-- says: Google Chrome
tell application "Google Chrome"
	repeat with w in windows
		set t to title of active tab of w
	end repeat
end tell
