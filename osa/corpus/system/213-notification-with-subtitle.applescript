display notification "Scene 2" with title "Korg" subtitle "Pad 5"
