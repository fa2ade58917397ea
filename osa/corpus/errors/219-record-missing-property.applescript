set r to {a:1}
try
	get b of r
on error number n
	n
end try
