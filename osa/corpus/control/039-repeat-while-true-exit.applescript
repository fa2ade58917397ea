set n to 1
repeat while true
    set n to n * 3
    if n > 50 then exit repeat
end repeat
n
