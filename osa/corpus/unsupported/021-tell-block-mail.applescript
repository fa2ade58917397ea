tell application "Mail"
    set n to count of accounts
end tell
n
