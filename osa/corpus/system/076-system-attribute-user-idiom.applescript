set h to system attribute "HOME"
h & "/Music"
