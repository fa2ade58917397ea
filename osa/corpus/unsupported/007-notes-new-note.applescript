tell application "Notes" to make new note with properties {name:"x"}
