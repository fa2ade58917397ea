-- application: language
-- construct: an AppleScriptObjC call
-- outcome: unsupported
-- says: AppleScriptObjC
use framework "Foundation"
set s to current application's NSString's stringWithString:"hello"
