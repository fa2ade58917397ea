/*
 * Holds the text of a script guide as read-only globals: sections with a title, an explanation and
 * labelled snippets, plus an intro and a tip. One of two sets is chosen at build time, and both
 * define the same three names, so code that uses them need not care about the platform. Q_OS_MACOS
 * is defined by Qt's headers, so the include has to come before the test; if it were undefined, a
 * Mac build would silently take the other set. The lists are filled during static initialisation,
 * so the constructor of a global elsewhere must not rely on them.
 */
#include "help_examples.h"

// A Mac's own shortcuts and apps mean nothing on Linux, so each desktop gets texts that hold there.
#ifdef Q_OS_MACOS
const QList<HelpSection> HELP_EXAMPLES{
    {QStringLiteral("🚀 Controlling Applications"),
     QStringLiteral("Use 'tell application' to control any app on your Mac."),
     {
         {QStringLiteral("Spotify: Play/Pause"),
          QStringLiteral(R"(tell application "Spotify" to playpause)")},
         {QStringLiteral("Spotify: Next Track"),
          QStringLiteral(R"(tell application "Spotify" to next track)")},
         {QStringLiteral("Finder: Empty Trash"),
          QStringLiteral(R"(tell application "Finder" to empty trash)")},
         {QStringLiteral("System: Mute Audio"), QStringLiteral("set volume with output muted")},
         {QStringLiteral("System: Set Volume to 50%"),
          QStringLiteral("set volume output volume 50")},
         {QStringLiteral("Open Application"),
          QStringLiteral(R"(tell application "Safari" to activate)")},
     }},
    {QStringLiteral("🎹 Simulating Keyboard Shortcuts"),
     QStringLiteral("Use 'System Events' to trigger keys. Best way to navigate Desktops or zoom."),
     {
         {QStringLiteral("Ctrl + Right Arrow (Switch Desktop →)"),
          QStringLiteral(R"(tell application "System Events" to key code 124 using {control down})")},
         {QStringLiteral("Ctrl + Left Arrow (Switch Desktop ←)"),
          QStringLiteral(R"(tell application "System Events" to key code 123 using {control down})")},
         {QStringLiteral("Cmd + Space (Spotlight)"),
          QStringLiteral(R"(tell application "System Events" to key code 49 using {command down})")},
         {QStringLiteral("Opt + Cmd + Esc (Force Quit)"),
          QStringLiteral(
              R"(tell application "System Events" to key code 53 using {command down, option down})")},
         {QStringLiteral("Cmd + W (Close Window)"),
          QStringLiteral(R"(tell application "System Events" to key code 13 using {command down})")},
         {QStringLiteral("Cmd + Z (Undo)"),
          QStringLiteral(R"(tell application "System Events" to key code 6 using {command down})")},
     }},
    {QStringLiteral("🔢 Common Key Codes"),
     QStringLiteral("Reference for AppleScript 'key code' numbers."),
     {
         {QStringLiteral("← Left Arrow"), QStringLiteral("123")},
         {QStringLiteral("→ Right Arrow"), QStringLiteral("124")},
         {QStringLiteral("↓ Down Arrow"), QStringLiteral("125")},
         {QStringLiteral("↑ Up Arrow"), QStringLiteral("126")},
         {QStringLiteral("Return"), QStringLiteral("36")},
         {QStringLiteral("Tab"), QStringLiteral("48")},
         {QStringLiteral("Space"), QStringLiteral("49")},
         {QStringLiteral("Escape"), QStringLiteral("53")},
         {QStringLiteral("Delete"), QStringLiteral("51")},
         {QStringLiteral("1"), QStringLiteral("18")},
         {QStringLiteral("2"), QStringLiteral("19")},
         {QStringLiteral("3"), QStringLiteral("20")},
         {QStringLiteral("4"), QStringLiteral("21")},
         {QStringLiteral("5"), QStringLiteral("23")},
     }},
    {QStringLiteral("🎚️ MIDI Value (CC Faders & Rotaries)"),
     QStringLiteral("When 'Pass MIDI value' is enabled for a CC mapping, your script receives a "
                    "'midi_value' variable (0-127) automatically."),
     {
         {QStringLiteral("Map Fader → Mac Volume"),
          QStringLiteral("set volume output volume (midi_value / 127 * 100)")},
         {QStringLiteral("Map Fader → App Volume (e.g., Spotify)"),
          QStringLiteral(
              R"(tell application "Spotify" to set sound volume to (midi_value / 127 * 100))")},
         {QStringLiteral("Show Current Value (Debug)"),
          QStringLiteral(R"(display notification "MIDI: " & midi_value)")},
     }},
    {QStringLiteral("🦶 Foot Switches (Program Change)"),
     QStringLiteral("Pedalboards send Program Change: choose the PROGRAM CHANGE type and learn "
                    "the switch; the trigger is the program number."),
     {
         {QStringLiteral("Preset Switch → Next Slide"),
          QStringLiteral(R"(tell application "System Events" to key code 124)")},
     }},
};

// The intro names the system it speaks about, so each set needs its own wording. The two string
// pieces are joined at compile time with nothing between them: the space that ends the first is
// all that keeps "copy" and "and" apart, and rewrapping the text must preserve it. The closing
// colon leads into the examples, so the sentence reads properly only when it is shown before them.
const QString HELP_INTRO = QStringLiteral(
    "AppleScript is a powerful way to automate your Mac. Here are common patterns you can copy "
    "and paste into your mappings:");

// Sending the reader to general AppleScript examples suits this set, since the language belongs to
// the Mac; the other set has to say which scripts work instead. [App Name] is plain text for the
// reader to replace, and nothing here fills it in.
const QString HELP_TIP = QStringLiteral(
    "Tip: You can find hundreds of examples online by searching for 'AppleScript for [App Name]'.");
#else
// Has the same five sections in the same order as the Mac list, so a new example usually needs a
// counterpart there. Modifiers act differently: switching workspaces with Ctrl + Alt takes
// {command down, option down}, while Ctrl + W keeps the Mac's script for Cmd + W. Raw strings
// spare escaping the scripts' quotes but end at the first )" so a script containing that pair
// needs a custom delimiter. Key codes are bare numbers to write after 'key code' and do not run in
// sequence: 4 is 21, 5 is 23. The fader formula turns 127 into 100 and 64 into about 50.4.
const QList<HelpSection> HELP_EXAMPLES{
    {QStringLiteral("🚀 Controlling Applications"),
     QStringLiteral("Use 'tell application' to control media players, your file manager (as "
                    "'Finder') and terminal (as 'Terminal'), or to open any app."),
     {
         {QStringLiteral("Spotify: Play/Pause"),
          QStringLiteral(R"(tell application "Spotify" to playpause)")},
         {QStringLiteral("Spotify: Next Track"),
          QStringLiteral(R"(tell application "Spotify" to next track)")},
         {QStringLiteral("Finder: Empty Trash"),
          QStringLiteral(R"(tell application "Finder" to empty trash)")},
         {QStringLiteral("System: Mute Audio"), QStringLiteral("set volume with output muted")},
         {QStringLiteral("System: Set Volume to 50%"),
          QStringLiteral("set volume output volume 50")},
         {QStringLiteral("Open Application"),
          QStringLiteral(R"(tell application "Firefox" to activate)")},
     }},
    {QStringLiteral("🎹 Simulating Keyboard Shortcuts"),
     QStringLiteral("Use 'System Events' to trigger keys. Best way to switch workspaces or zoom. "
                    "'command down' presses Ctrl, 'option down' Alt, 'control down' Super."),
     {
         {QStringLiteral("Ctrl + Alt + Right Arrow (Switch Workspace →)"),
          QStringLiteral(
              R"(tell application "System Events" to key code 124 using {command down, option down})")},
         {QStringLiteral("Ctrl + Alt + Left Arrow (Switch Workspace ←)"),
          QStringLiteral(
              R"(tell application "System Events" to key code 123 using {command down, option down})")},
         {QStringLiteral("Alt + F2 (Run a Command)"),
          QStringLiteral(R"(tell application "System Events" to key code 120 using {option down})")},
         {QStringLiteral("Ctrl + Alt + T (Open a Terminal)"),
          QStringLiteral(
              R"(tell application "System Events" to key code 17 using {command down, option down})")},
         {QStringLiteral("Ctrl + W (Close Window)"),
          QStringLiteral(R"(tell application "System Events" to key code 13 using {command down})")},
         {QStringLiteral("Ctrl + Z (Undo)"),
          QStringLiteral(R"(tell application "System Events" to key code 6 using {command down})")},
     }},
    {QStringLiteral("🔢 Common Key Codes"),
     QStringLiteral("Reference for AppleScript 'key code' numbers."),
     {
         {QStringLiteral("← Left Arrow"), QStringLiteral("123")},
         {QStringLiteral("→ Right Arrow"), QStringLiteral("124")},
         {QStringLiteral("↓ Down Arrow"), QStringLiteral("125")},
         {QStringLiteral("↑ Up Arrow"), QStringLiteral("126")},
         {QStringLiteral("Return"), QStringLiteral("36")},
         {QStringLiteral("Tab"), QStringLiteral("48")},
         {QStringLiteral("Space"), QStringLiteral("49")},
         {QStringLiteral("Escape"), QStringLiteral("53")},
         {QStringLiteral("Backspace"), QStringLiteral("51")},
         {QStringLiteral("1"), QStringLiteral("18")},
         {QStringLiteral("2"), QStringLiteral("19")},
         {QStringLiteral("3"), QStringLiteral("20")},
         {QStringLiteral("4"), QStringLiteral("21")},
         {QStringLiteral("5"), QStringLiteral("23")},
     }},
    {QStringLiteral("🎚️ MIDI Value (CC Faders & Rotaries)"),
     QStringLiteral("When 'Pass MIDI value' is enabled for a CC mapping, your script receives a "
                    "'midi_value' variable (0-127) automatically."),
     {
         {QStringLiteral("Map Fader → System Volume"),
          QStringLiteral("set volume output volume (midi_value / 127 * 100)")},
         {QStringLiteral("Map Fader → App Volume (e.g., Spotify)"),
          QStringLiteral(
              R"(tell application "Spotify" to set sound volume to (midi_value / 127 * 100))")},
         {QStringLiteral("Show Current Value (Debug)"),
          QStringLiteral(R"(display notification "MIDI: " & midi_value)")},
     }},
    {QStringLiteral("🦶 Foot Switches (Program Change)"),
     QStringLiteral("Pedalboards send Program Change: choose the PROGRAM CHANGE type and learn "
                    "the switch; the trigger is the program number."),
     {
         {QStringLiteral("Preset Switch → Next Slide"),
          QStringLiteral(R"(tell application "System Events" to key code 124)")},
     }},
};

// This branch is taken on any system that is not a Mac, so the word Linux here would also appear
// in a build for a third system. The name has to be defined in both branches: removing or renaming
// it in just one would still build on that platform's counterpart and fail on the other wherever
// the constant is used.
const QString HELP_INTRO = QStringLiteral(
    "AppleScript is a powerful way to automate your Linux desktop. Here are common patterns you "
    "can copy and paste into your mappings:");

// Tells the reader where the language support ends, since a script copied from elsewhere may go
// beyond what the examples above use. The wording describes how scripts behave when run, so a
// change in the supported commands has to be repeated here by hand; nothing ties the two together.
// An example added to the list above should also agree with it, or the guide would contradict
// itself. Single quotes around 'do shell script' keep the literal free of escapes.
const QString HELP_TIP = QStringLiteral(
    "Tip: Scripts written for a Mac work here when they drive media players, keys, volume, "
    "notifications, windows, Finder, Terminal or 'do shell script'; anything else stops with one "
    "line saying it is not supported on this system.");
#endif
