activate application "Safari"
