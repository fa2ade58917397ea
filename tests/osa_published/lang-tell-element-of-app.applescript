-- application: language
-- construct: tell front window of application X
-- gap: `tell front window of application …` is not read yet
-- outcome: unsupported
-- says: front window
tell front window of application "Safari"
	set current tab to tab 2
end tell
