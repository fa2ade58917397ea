set prefixes to {"http://", "https://"}
set url_ to "https://x.org"
set ok to false
repeat with p in prefixes
	if url_ begins with p then set ok to true
end repeat
ok
