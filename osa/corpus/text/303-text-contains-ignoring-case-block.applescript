ignoring case
	"ABC" = "abc"
end ignoring
