property config : {step:5, maxVolume:100}
return maxVolume of config
