set s to "first line
second line
third line"
paragraph 2 of s
