"He said \"hi\""
