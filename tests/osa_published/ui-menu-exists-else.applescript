-- application: System Events
-- construct: if exists (menu item X of …) then … else … end if, the menu item named by a property
-- outcome: unsupported
-- says: menu bar 1
property offLabel : "Stop Video"
property onLabel : "Start Video"
tell application "System Events"
	tell application process "zoom.us"
		if exists (menu item offLabel of menu 1 of menu bar item "Meeting" of menu bar 1) then
			click menu item offLabel of menu 1 of menu bar item "Meeting" of menu bar 1
		else
			click menu item onLabel of menu 1 of menu bar item "Meeting" of menu bar 1
		end if
	end tell
end tell
