set s to "volume:75"
text ((offset of ":" in s) + 1) thru -1 of s
