display notification "Recording" with title "DAW" sound name "Frog"
