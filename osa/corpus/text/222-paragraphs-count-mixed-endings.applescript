set s to "a" & return & "b" & linefeed & "c"
count of paragraphs of s
