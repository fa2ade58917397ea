button returned of (display dialog "Go?" buttons {"No", "Yes"} default button "Yes")
