do shell script "open -a Calculator"
"launched"
