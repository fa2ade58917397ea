on formatName(n) 
	return n
end formatName
on greet given name:n, shouting:s
	if s then return "HELLO " & n
	return "hello " & n
end greet
greet given name:"Ann", shouting:false
