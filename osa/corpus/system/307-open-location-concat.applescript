set base to "https://example.com/?q="
open location base & "pads"
