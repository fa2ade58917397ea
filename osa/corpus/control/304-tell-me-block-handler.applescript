on ping()
	return "pong"
end ping
tell me
	ping()
end tell
