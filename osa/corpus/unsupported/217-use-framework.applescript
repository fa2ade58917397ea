use framework "Foundation"
use scripting additions
current application's NSString's stringWithString:"x"
