set a to "Hello"
set b to "hello"
set r1 to (a = b)
considering case
	set r2 to (a = b)
end considering
{r1, r2}
