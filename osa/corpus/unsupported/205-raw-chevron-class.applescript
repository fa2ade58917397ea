tell application "System Events" to get «class prcs»
