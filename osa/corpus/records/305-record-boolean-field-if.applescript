set cfg to {enabled:true, name:"pad"}
if enabled of cfg then name of cfg
