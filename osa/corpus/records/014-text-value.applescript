label of {label:"Kick", note:36}
