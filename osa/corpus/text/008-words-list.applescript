words of "one two three"
