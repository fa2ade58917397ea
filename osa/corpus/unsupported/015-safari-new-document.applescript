tell application "Safari" to make new document with properties {URL:"https://example.com"}
