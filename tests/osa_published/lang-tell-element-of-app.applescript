-- application: language
-- construct: tell front window of application X
-- outcome: unsupported
-- says: “tab 2” of application "Safari"
tell front window of application "Safari"
	set current tab to tab 2
end tell
