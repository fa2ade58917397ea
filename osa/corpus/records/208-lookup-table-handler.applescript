on lookup(k, table)
	repeat with entry in table
		if key of entry is k then return value of entry
	end repeat
	return missing value
end lookup
set table to {{key:"play", value:1}, {key:"stop", value:2}}
lookup("stop", table)
