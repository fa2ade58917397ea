{name:"x", vals:{1, 2}}
