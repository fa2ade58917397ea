on rectArea given width:w, height:h
	return w - h
end rectArea
rectArea given height:1, width:10
