-- application: microphone
-- construct: input volume of (get volume settings), then set volume input volume
-- outcome: runs
-- prints: set volume input volume 0
set micLevel to input volume of (get volume settings)
if micLevel > 0 then
	set volume input volume 0
else
	set volume input volume 80
end if
