delay 0.05
"done"
