on same(a, b)
	considering case
		return a = b
	end considering
end same
{same("A", "a"), same("a", "a")}
