tell application "Xcode" to build workspace document 1
