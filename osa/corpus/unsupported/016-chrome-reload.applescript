tell application "Google Chrome" to reload active tab of front window
