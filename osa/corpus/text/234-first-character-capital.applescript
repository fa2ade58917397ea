set w to "korvane"
(ASCII character ((ASCII number (character 1 of w)) - 32)) & text 2 thru -1 of w
