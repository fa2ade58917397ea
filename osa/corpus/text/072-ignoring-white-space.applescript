ignoring white space
    set r to "a b" = "ab"
end ignoring
r
