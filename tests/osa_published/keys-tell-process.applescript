-- application: System Events
-- construct: keystroke with modifiers inside tell process
-- outcome: runs
-- prints: tell application "System Events" to keystroke "k" using {command down}
tell application "System Events"
	tell process "Slack"
		keystroke "k" using {command down}
	end tell
end tell
