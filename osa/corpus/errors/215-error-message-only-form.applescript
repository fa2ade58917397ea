try
	error "plain"
on error errText
	"got " & errText
end try
