set total to 0
repeat with p in {{v:1}, {v:2}, {v:3}}
	set total to total + (v of p)
end repeat
total
