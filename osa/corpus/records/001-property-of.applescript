name of {name:"Ann", age:30}
