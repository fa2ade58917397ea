repeat with i from 1 to 5
end repeat
i
