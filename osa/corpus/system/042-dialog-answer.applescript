text returned of (display dialog "Name?" default answer "Bob")
