error "Something failed" number 42
