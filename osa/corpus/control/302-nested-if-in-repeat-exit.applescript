set found to missing value
repeat with i from 1 to 100
	if i * i > 50 then
		set found to i
		exit repeat
	end if
end repeat
found
