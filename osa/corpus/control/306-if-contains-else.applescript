set app_ to "Spotify Premium"
if app_ contains "Spotify" then
	set kind to "music"
else if app_ contains "Safari" then
	set kind to "web"
end if
kind
