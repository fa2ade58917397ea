open location "spotify:track:123"
