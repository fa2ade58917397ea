set presets to {25, 50, 75, 100}
set current to 75
repeat with i from 1 to count of presets
    if item i of presets = current then exit repeat
end repeat
set nextIndex to (i mod (count of presets)) + 1
item nextIndex of presets
