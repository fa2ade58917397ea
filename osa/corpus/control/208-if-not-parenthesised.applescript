set isOn to false
if not isOn then
	return "was off"
end if
return "was on"
