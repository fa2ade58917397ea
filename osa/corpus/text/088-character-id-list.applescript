character id {72, 105}
