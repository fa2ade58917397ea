on divmod(a, b)
	return {a div b, a mod b}
end divmod
set {q, r} to divmod(17, 5)
q & ":" & r
