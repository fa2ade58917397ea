set i to 0
repeat until i ≥ 7
	set i to i + 2
end repeat
i
