7 div 2.0
