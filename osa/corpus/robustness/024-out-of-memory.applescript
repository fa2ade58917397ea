set s to "x"
repeat 60 times
    set s to s & s
end repeat
count of s
