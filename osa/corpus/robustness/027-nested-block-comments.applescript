(* outer (* inner *) still outer *)
return 1
