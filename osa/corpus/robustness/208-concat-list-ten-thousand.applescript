set L to {}
repeat 10000 times
	set L to L & {1}
end repeat
count of L
