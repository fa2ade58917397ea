display notification "Scene 2" with title "Lights"
