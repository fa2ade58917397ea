set total to 1 + ¬
    2 + ¬
    3
total
