return "aÀ¯b"
