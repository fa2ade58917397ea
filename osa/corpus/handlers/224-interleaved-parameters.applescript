on addNumber:a toNumber:b
	return a + b
end addNumber:toNumber:
my addNumber:2 toNumber:3
