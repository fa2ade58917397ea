round -2.5 rounding as taught in school
