# hash comment
return 2
