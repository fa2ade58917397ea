property lastNote : 60
on transpose(k)
	set lastNote to lastNote + k
	return lastNote
end transpose
transpose(2)
transpose(-5)
