"hello" begins with "hex"
