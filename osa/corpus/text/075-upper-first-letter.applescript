set s to "volume"
set first_ to character 1 of s
set upperChars to "ABCDEFGHIJKLMNOPQRSTUVWXYZ"
set lowerChars to "abcdefghijklmnopqrstuvwxyz"
set i to offset of first_ in lowerChars
return (character i of upperChars) & text 2 thru -1 of s
