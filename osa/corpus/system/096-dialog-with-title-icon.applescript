display dialog "Hello" with title "Korvane" with icon note
return
