set vals to {64, 32, 96}
set total to 0
repeat with v in vals
	set total to total + v
end repeat
total / (count of vals)
