item -1 of {10, 20, 30}
