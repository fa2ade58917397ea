set x to "abc
