to replaceAll(t, a, b)
	set {tid, AppleScript's text item delimiters} to {AppleScript's text item delimiters, a}
	set t to text items of t
	set AppleScript's text item delimiters to b
	set t to t as text
	set AppleScript's text item delimiters to tid
	return t
end replaceAll
replaceAll("1.2.3", ".", ",")
