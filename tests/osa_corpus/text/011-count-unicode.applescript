count characters of "héllo"
