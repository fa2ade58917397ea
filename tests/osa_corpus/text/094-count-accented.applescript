count of "héllo wörld"
