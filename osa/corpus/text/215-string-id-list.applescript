string id {72, 105}
