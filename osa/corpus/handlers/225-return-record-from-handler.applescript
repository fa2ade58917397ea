on info()
	return {title:"Song", bpm:120}
end info
bpm of info()
