tell application "Adobe Photoshop 2024" to do script "Action 1" from "Set 1"
