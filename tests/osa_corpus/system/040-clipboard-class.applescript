class of (the clipboard)
