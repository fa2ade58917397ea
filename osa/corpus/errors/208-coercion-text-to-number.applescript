try
	"twelve" as number
on error m number n
	{n, m}
end try
