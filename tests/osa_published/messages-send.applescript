-- application: Messages
-- construct: send to a buddy of the first iMessage service
-- outcome: unsupported
-- says: Messages
tell application "Messages"
	set svc to 1st service whose service type = iMessage
	send "on my way" to buddy "+15550100" of svc
end tell
