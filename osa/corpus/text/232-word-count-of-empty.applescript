count of words of ""
