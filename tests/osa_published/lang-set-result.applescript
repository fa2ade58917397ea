-- application: none
-- construct: set result to a value, then read fields of result
-- outcome: runs
-- prints: Later
set result to {button returned:"Later", gave up:false}
if gave up of result then return "timed out"
button returned of result
