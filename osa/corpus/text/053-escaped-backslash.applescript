"back\\slash"
