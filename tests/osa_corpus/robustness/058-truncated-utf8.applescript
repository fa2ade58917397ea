return "cafÃ"
