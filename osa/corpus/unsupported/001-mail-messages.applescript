tell application "Mail" to get count of messages of inbox
