set c to 0
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
repeat 1 times
set c to c + 1
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
end repeat
c
