-- nothing
# nothing either
(* block *)
