tell application "Pages" to export document 1 to file "x" as PDF
