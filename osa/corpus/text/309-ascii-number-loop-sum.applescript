set total to 0
repeat with c in "AB"
	set total to total + (ASCII number c)
end repeat
total
