script Foo
	property x : 1
