tell application "QuickTime Player" to new audio recording
