quoted form of "/Users/me/My Music"
