ignoring punctuation
	set r to ("it's" = "its")
end ignoring
r
