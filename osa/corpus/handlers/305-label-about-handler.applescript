on describe about thing
	return "It is " & thing
end describe
describe about "loud"
