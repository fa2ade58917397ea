-- application: System Events
-- construct: value of attribute "AXTitle" of the window whose AXMain is true
-- outcome: unsupported
-- says: window
tell application "System Events"
	tell (first application process whose frontmost is true)
		tell (1st window whose value of attribute "AXMain" is true)
			set t to value of attribute "AXTitle"
		end tell
	end tell
end tell
