considering case
    return "ABC" = "abc"
end considering
