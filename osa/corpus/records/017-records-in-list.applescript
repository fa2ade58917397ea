set tracks to {{title:"A", secs:30}, {title:"B", secs:45}}
set total to 0
repeat with t in tracks
    set total to total + (secs of t)
end repeat
total
