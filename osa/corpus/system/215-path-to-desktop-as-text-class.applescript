class of (path to desktop as text)
