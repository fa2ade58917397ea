count of words of "don't stop me now"
