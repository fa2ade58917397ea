set counts to {kick:0, snare:0}
repeat 3 times
	set kick of counts to (kick of counts) + 1
end repeat
kick of counts
