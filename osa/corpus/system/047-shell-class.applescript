set r to do shell script "echo hi"
return class of r
