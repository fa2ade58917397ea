set r to {volume:70}
r's volume
