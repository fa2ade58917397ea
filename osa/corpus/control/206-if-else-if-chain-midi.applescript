set velocity to 90
if velocity < 40 then
	set level to "soft"
else if velocity < 80 then
	set level to "medium"
else if velocity < 110 then
	set level to "loud"
else
	set level to "max"
end if
level
