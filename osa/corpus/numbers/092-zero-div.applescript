0 div 5
