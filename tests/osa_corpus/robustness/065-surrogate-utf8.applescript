return "í €"
