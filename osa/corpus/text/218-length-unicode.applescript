length of "héllo wörld"
