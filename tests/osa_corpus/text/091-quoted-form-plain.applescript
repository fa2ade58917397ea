quoted form of "plain"
