5.5 div 2
