name of item 2 of {{name:"a"}, {name:"b"}}
