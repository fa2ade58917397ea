repeat with i from 1 to 100
    if i * i > 50 then return i
end repeat
