set a to "yes"
if a is equal to "yes" then
	"matched"
else
	"no"
end if
