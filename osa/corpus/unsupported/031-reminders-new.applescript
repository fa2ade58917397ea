tell application "Reminders" to make new reminder with properties {name:"x"}
