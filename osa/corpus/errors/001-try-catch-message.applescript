try
    error "Boom"
on error msg
    return "caught " & msg
end try
