on refresh()
    tell application "Safari" to do JavaScript "location.reload()" in document 1
end refresh
refresh()
