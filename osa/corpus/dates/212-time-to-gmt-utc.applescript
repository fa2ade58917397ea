time to GMT
