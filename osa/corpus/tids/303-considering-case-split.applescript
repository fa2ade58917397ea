set AppleScript's text item delimiters to "X"
considering case
	set n to count of text items of "axbXc"
end considering
set AppleScript's text item delimiters to ""
n
