set pairs to {{"C", 60}, {"D", 62}}
set out to {}
repeat with p in pairs
	set end of out to item 1 of p & item 2 of p
end repeat
out
