character id 9731
