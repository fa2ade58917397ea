set s to "key=value"
set i to offset of "=" in s
text (i + 1) thru -1 of s
