set L to {"track10", "track2", "track1"}
considering numeric strings
	repeat with i from 1 to (count of L) - 1
		repeat with j from i + 1 to count of L
			if item j of L < item i of L then
				set t to item i of L
				set item i of L to item j of L
				set item j of L to t
			end if
		end repeat
	end repeat
end considering
L
