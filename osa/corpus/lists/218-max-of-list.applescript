set vals to {12, 99, 45}
set m to item 1 of vals
repeat with v in vals
	if v > m then set m to contents of v
end repeat
m
