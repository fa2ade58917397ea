{name:"x"} contains {name:"x"}
