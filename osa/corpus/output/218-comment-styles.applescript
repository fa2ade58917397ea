-- a dash comment
# a hash comment
(* block
   (* nested *) still comment *)
set x to 1 -- trailing
x + 1 # trailing hash
