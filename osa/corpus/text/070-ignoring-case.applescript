ignoring case
    return "ABC" = "abc"
end ignoring
