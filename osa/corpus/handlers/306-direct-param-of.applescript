on lengthOf of s
	return length of s
end lengthOf
lengthOf of "hello"
