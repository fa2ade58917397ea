-- application: Safari
-- construct: URL of current tab of front window
-- outcome: unsupported
-- says: Safari
tell application "Safari" to return URL of current tab of front window
