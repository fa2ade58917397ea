-- application: microphone
-- construct: handlers that read and set the input volume
-- outcome: runs
-- prints: set volume input volume 0
on micIsOn()
	return (input volume of (get volume settings)) > 0
end micIsOn

on muteMic()
	set volume input volume 0
	display notification "Microphone muted" with title "Mic"
end muteMic

on unmuteMic()
	set volume input volume 75
end unmuteMic

if micIsOn() then
	muteMic()
else
	unmuteMic()
end if
