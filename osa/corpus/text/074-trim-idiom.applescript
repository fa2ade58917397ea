set s to "   padded"
repeat while s starts with " "
    set s to text 2 thru -1 of s
end repeat
s
