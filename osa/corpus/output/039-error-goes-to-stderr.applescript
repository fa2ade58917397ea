error "nope"
