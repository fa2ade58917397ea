quit application "Safari"
