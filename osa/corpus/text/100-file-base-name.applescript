set s to "track01.mp3"
text 1 thru ((offset of "." in s) - 1) of s
