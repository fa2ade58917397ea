"Überraschung → ✓"
