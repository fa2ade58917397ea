set s to "one
two
three"
set out to {}
repeat with p in paragraphs of s
	set end of out to length of p
end repeat
out
