{name:"Pad 1", note:36}
