set s to ""
repeat 20000 times
    set s to s & "x"
end repeat
count of s
