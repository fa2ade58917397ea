-- application: language
-- construct: tell application id, with no matching desktop entry here
-- gap: `application id "…"` is not read yet
-- outcome: unsupported
-- says: application id "com.example.NoSuchApp"
tell application id "com.example.NoSuchApp" to activate
