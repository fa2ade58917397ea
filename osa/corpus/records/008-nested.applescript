y of point of {point:{x:1, y:2}}
