tell application "Contacts" to get name of every person
