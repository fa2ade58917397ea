-- application: microphone
-- construct: a remembered level in a property, restored on the next press
-- outcome: runs
-- prints: set volume input volume 0
property savedLevel : 70
set now to input volume of (get volume settings)
if now = 0 then
	set volume input volume savedLevel
else
	set savedLevel to now
	set volume input volume 0
end if
