-- application: language
-- construct: on error the msg number the n
-- outcome: runs
try
	error "stop here" number 501
on error the msg number the n
	return msg & " " & n
end try
