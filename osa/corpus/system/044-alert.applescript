display alert "Done" message "All good"
return
