set noteMap to {{note:36, action:"kick"}, {note:38, action:"snare"}}
set hit to 38
repeat with m in noteMap
    if note of m = hit then return action of m
end repeat
return "none"
