script Base
	on describe()
		return "base " & my kind()
	end describe
	on kind()
		return "generic"
	end kind
end script
script Child
	property parent : Base
	on kind()
		return "child"
	end kind
end script
Child's describe()
