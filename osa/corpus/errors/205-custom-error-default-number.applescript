error "Something broke"
