set cfg to {device:{name:"nanoKONTROL", port:1}}
name of device of cfg
