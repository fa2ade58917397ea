set r to {v:5}
return r's v
