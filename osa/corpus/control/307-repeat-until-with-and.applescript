set a to 0
set b to 10
repeat until a ≥ 5 or b ≤ 5
	set a to a + 1
	set b to b - 2
end repeat
{a, b}
