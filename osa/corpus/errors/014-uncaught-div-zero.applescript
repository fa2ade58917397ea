10 div 0
