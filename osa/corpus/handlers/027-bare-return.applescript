set x to 1
return
