set result_ to {button returned:"OK", gave up:false}
button returned of result_
