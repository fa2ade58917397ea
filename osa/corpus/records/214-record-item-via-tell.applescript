set r to {width:3, height:4}
tell r to return width * height
