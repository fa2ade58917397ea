-- application: microphone
-- construct: set volume input volume inside a System Events tell
-- outcome: runs
-- prints: set volume input volume 0
tell application "System Events" to set volume input volume 0
