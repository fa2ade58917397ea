set r to {|my key|:"v"}
|my key| of r
