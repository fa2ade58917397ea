set names to {"Ann", "Bob", "Cy"}
set greeting to ""
repeat with aName in names
	set greeting to greeting & "Hi " & (contents of aName) & ". "
end repeat
return greeting
