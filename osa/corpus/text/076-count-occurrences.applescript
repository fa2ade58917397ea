set s to "banana"
set n to 0
repeat with c in characters of s
    if contents of c is "a" then set n to n + 1
end repeat
n
