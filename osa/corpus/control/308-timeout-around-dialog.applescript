with timeout of 300 seconds
	display dialog "Wait" giving up after 1
end timeout
gave up of result
