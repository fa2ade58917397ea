set r to {a:1}
try
	set v to b of r
on error
	set v to 0
end try
v
