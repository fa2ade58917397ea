class of (7 div 2)
