month of (current date) is in {January, February, March, April, May, June, July, August, September, October, November, December}
