-- application: none
-- construct: a script library held in a property and called with 's
-- outcome: unsupported
-- says: script "Helpers/text"
property helpers : script "Helpers/text"

on run
	helpers's tidy("x")
end run
