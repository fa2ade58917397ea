{1 = 1.0, class of (2 * 1.5), class of (4 div 2)}
