-- application: language
-- construct: read file and alias of a path held in a variable
-- outcome: runs
set p to "/etc/hostname"
set f to POSIX file p
set contents1 to read f
set a to alias f
return (count of paragraphs of contents1) > 0
