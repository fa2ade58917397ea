launch application "TextEdit"
