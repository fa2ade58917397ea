set picked to choose from list {"Low", "High"} with prompt "Range?" default items {"High"}
item 1 of picked
