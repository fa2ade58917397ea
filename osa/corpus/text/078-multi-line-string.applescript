set s to "line one
line two"
count paragraphs of s
