"hello world" contains "wor"
