set secret to 5
on peek()
    return secret
end peek
peek()
