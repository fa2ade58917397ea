"hello" ends with "lo"
