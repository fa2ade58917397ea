set answer to text returned of (display dialog "Name?" default answer "Bob")
"Hi " & answer
