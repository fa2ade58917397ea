on shout(t)
	return t & "!"
end shout
tell me to shout("hey")
