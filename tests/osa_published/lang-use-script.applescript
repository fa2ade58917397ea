-- application: language
-- construct: use script "Lib" and a call to its handler
-- outcome: unsupported
-- says: script library
use helpers : script "Window Helpers"
helpers's tileLeft()
