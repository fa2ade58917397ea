try
	tell application "Finder" to open folder "Documents" of home
on error m number n
	return "caught"
end try
