tell application "Mail"
	set m to make new outgoing message with properties {subject:"Hi", content:"Test"}
	send m
end tell
