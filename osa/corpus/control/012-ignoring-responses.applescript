ignoring application responses
    set y to 2
end ignoring
y
