return “hi”
