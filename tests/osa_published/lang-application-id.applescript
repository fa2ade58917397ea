-- application: language
-- construct: tell application id, with no matching desktop entry here
-- outcome: unsupported
-- says: application id "com.example.NoSuchApp"
tell application id "com.example.NoSuchApp" to activate
