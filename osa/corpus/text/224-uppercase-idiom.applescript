on upperCase(s)
	set lc to "abcdefghijklmnopqrstuvwxyz"
	set uc to "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
	set out to ""
	repeat with c in characters of s
		set i to offset of c in lc
		if i > 0 then
			set out to out & character i of uc
		else
			set out to out & c
		end if
	end repeat
	return out
end upperCase
upperCase("midi 2.0")
