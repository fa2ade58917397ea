set a to 3
if a ≠ 4 and a is not equal to 5 then
	return "neither"
end if
