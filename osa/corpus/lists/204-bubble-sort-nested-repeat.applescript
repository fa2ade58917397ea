set L to {5, 2, 9, 1, 7}
repeat with i from 1 to (count of L) - 1
	repeat with j from 1 to (count of L) - i
		if item j of L > item (j + 1) of L then
			set tmp to item j of L
			set item j of L to item (j + 1) of L
			set item (j + 1) of L to tmp
		end if
	end repeat
end repeat
L
