display notification "Body" with title "T" subtitle "S"
