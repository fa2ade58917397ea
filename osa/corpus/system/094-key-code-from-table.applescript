set codes to {18, 19, 20}
tell application "System Events" to key code (item 2 of codes)
