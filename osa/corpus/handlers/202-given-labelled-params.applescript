on rectArea given width:w, height:h
	return w * h
end rectArea
rectArea given width:3, height:4
