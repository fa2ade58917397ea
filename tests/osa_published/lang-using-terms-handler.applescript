-- application: language
-- construct: a handler inside using terms from
-- outcome: runs
using terms from application "Music"
	on nowPlaying()
		tell application "Music" to return player state
	end nowPlaying
end using terms from
nowPlaying()
