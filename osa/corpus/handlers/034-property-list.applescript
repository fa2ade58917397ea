property presets : {10, 50, 90}
return item 2 of presets
