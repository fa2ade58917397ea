-- application: VLC
-- construct: using terms from VLC around a multi-word property of the application, then previous
-- outcome: runs
-- prints: tell application "VLC" to previous track
using terms from application "VLC"
	if "back" is "fullscreen" then
		if fullscreen mode of application "VLC" then return "already"
	end if
	tell application "VLC" to previous
end using terms from
