script Doubler
	on apply(x)
		return x * 2
	end apply
end script
on mapList(L, f)
	set out to {}
	repeat with x in L
		set end of out to f's apply(x)
	end repeat
	return out
end mapList
mapList({1, 2, 3}, Doubler)
