set q to "midi"
open location "https://duckduckgo.com/?q=" & q
