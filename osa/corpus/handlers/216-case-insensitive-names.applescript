on MakeLabel(x)
	return "[" & x & "]"
end MakeLabel
makelabel("ok")
