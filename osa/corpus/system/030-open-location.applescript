open location "https://example.com"
