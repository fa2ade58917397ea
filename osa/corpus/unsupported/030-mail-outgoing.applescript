tell application "Mail" to make new outgoing message with properties {subject:"x"}
