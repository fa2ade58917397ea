script Light
	property level : 0
	on setLevel(v)
		set my level to v
		return my level
	end setLevel
end script
Light's setLevel(80)
level of Light
