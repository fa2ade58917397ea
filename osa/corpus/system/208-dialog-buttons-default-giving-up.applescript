display dialog "Continue?" buttons {"No", "Yes"} default button 2 giving up after 5
button returned of result
