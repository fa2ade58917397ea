set pads to {{note:36, name:"Kick"}, {note:38, name:"Snare"}}
set out to ""
repeat with p in pads
	set out to out & name of p & "=" & note of p & " "
end repeat
out
