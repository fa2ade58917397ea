-- application: none
-- construct: file followed by a variable as a command's direct parameter (open for access file p)
-- outcome: unsupported
-- says: open for access
on appendLine(lineText, targetPath)
	set targetPath to targetPath as text
	set handle to open for access file targetPath with write permission
	write lineText to handle starting at eof
	close access handle
end appendLine

appendLine("done", "/tmp/notes.txt")
