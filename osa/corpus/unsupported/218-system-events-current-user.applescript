tell application "System Events" to get properties of current user
