-- application: language
-- construct: 1st, 2nd, 3rd and 23rd item; some and middle item
-- outcome: runs
set L to {}
repeat with i from 1 to 30
	set end of L to i * 10
end repeat
set picked to {1st item of L, 2nd item of L, 3rd item of L, 23rd item of L, middle item of L}
if (some item of L) > 0 then return picked
