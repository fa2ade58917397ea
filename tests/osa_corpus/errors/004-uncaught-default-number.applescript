error "Oops"
