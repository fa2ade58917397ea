set d to date "1/15/2024"
return (year of d as text) & "-" & (month of d as integer) & "-" & day of d
