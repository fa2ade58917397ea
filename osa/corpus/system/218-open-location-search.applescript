set q to "midi controller"
open location "https://www.google.com/search?q=" & q
