(system attribute "KORVANE_SURELY_UNSET") is ""
