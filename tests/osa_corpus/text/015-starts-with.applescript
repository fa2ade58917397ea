"hello" starts with "he"
