«event sysoexec» "ls"
