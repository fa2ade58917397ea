tell application "Numbers" to get value of cell 1 of row 1 of table 1 of sheet 1 of document 1
