-- application: Spotify
-- construct: sound volume + 10 with a clamp, in a try
-- outcome: runs
-- prints: tell application "Spotify" to set sound volume to 60
tell application "Spotify"
	try
		set v to sound volume + 10
		if v > 100 then set v to 100
		set sound volume to v
	on error msg
		return "failed: " & msg
	end try
end tell
