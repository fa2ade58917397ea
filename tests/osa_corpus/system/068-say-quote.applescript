say "He said \"go\""
