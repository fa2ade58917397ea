-- nothing here
(* nor here *)
