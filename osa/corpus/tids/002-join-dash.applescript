set text item delimiters to "-"
return {"a", "b", "c"} as text
