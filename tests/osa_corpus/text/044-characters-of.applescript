characters of "ab"
