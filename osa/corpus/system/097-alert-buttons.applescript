button returned of (display alert "Reset?" buttons {"No", "Yes"})
