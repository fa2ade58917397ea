on greeting given polite:p
	if p then return "Good morning"
	return "Hey"
end greeting
greeting with polite
