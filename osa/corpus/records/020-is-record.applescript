set r to {x:1}
class of r is record
