{round 2.5 rounding as taught in school, round -2.5 rounding as taught in school}
