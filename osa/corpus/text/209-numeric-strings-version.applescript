set r1 to "1.10" > "1.9"
considering numeric strings
	set r2 to "1.10" > "1.9"
end considering
{r1, r2}
