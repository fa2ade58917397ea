/*
 * Feeds short scripts to osascript_main and osacompile_main inside the test process and compares
 * the output stream, the error stream and the status with exact expected text. Most tests come in
 * pairs: a slot ending in _data fills a table, and Qt Test then calls the slot of the same name
 * once per row. Nearly all runs go through run(), which hands the interpreter a DryRunActions
 * object, so an action shows up as a line of text that can be compared. A script's final value is
 * printed to the same stream after those lines, so expected texts hold action lines first and the
 * value last.
 */
#include "dry_run_actions.h"
#include "mac_key_codes.h"
#include "osa_commands.h"
#include "ui/help_examples.h"
#include "utils/keyboard.h"

#include <QtTest>

#include <sstream>

// Running scripts with the dry-run printer: values, control flow, errors and the action lines.
class TestOsaEval : public QObject {
    Q_OBJECT

private:
    // Holds what one script run left behind, so that a test can check the streams and the status
    // separately.
    struct Run {
        int status;
        QString out;
        QString err;
    };

    // Runs the whole script as a single -e argument. The printer and osascript_main share the
    // stream out, which is what keeps action lines and the final value in the order they were
    // written. Streams and printer are local, so each call starts with empty output.
    static Run run(const QString &script)
    {
        std::ostringstream out;
        std::ostringstream err;
        DryRunActions actions(out);
        const int status = osascript_main({"-e", script.toStdString()}, out, err, &actions);
        return {status, QString::fromStdString(out.str()), QString::fromStdString(err.str())};
    }

    // Adds a row whose expected output is the script itself plus a line break, for commands the
    // printer writes back in the form they were given. The script also serves as the row name.
    static void add_same_line(const char *line) { QTest::newRow(line) << QString::fromUtf8(line) << QString::fromUtf8(line) + '\n'; }

private slots:
    // Column names here must match the QFETCH names in values(), and both columns are QString. The
    // expected text leaves out the final line break, which values() adds.
    void values_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("printed");
        QTest::newRow("integer sum") << "1 + 2" << "3";
        QTest::newRow("division is real") << "7 / 2" << "3.5";
        QTest::newRow("whole division stays real") << "4 / 2" << "2.0";
        QTest::newRow("div") << "7 div 2" << "3";
        // The quotient -3.5 is cut towards zero to -3; rounding down would give -4. The mod row
        // below fits this: -7 div 3 is -2, and -2 * 3 + -1 gives back -7.
        QTest::newRow("div truncates") << "-7 div 2" << "-3";
        QTest::newRow("mod") << "7 mod 3" << "1";
        QTest::newRow("mod keeps dividend sign") << "-7 mod 3" << "-1";
        QTest::newRow("power is real") << "2 ^ 10" << "1024.0";
        // Groups as 2 ^ (3 ^ 2) = 2 ^ 9 = 512.0. Grouping from the left would give 8 ^ 2 = 64.0.
        QTest::newRow("power is right-associative") << "2 ^ 3 ^ 2" << "512.0";
        // Reads as (-2) ^ 2, hence 4.0; many other languages would give -4.
        QTest::newRow("unary minus binds tighter than power") << "-2 ^ 2" << "4.0";
        QTest::newRow("precedence") << "1 + 2 * 3" << "7";
        QTest::newRow("parentheses") << "(1 + 2) * 3" << "9";
        // 536870911 is 2^29 - 1, so the sum is 2^29, just past the integer range expected here.
        // The result turns into a real instead of wrapping, and the exponent form shows it.
        QTest::newRow("integer overflow becomes real") << "536870911 + 1" << "5.36870912E+8";
        // Reals switch to exponent form at 10000, while 1024.0 in the power row stays plain. The
        // next row pins the small end at 0.0001.
        QTest::newRow("large real") << "10000.0" << "1.0E+4";
        QTest::newRow("small real") << "0.0001" << "1.0E-4";
        // The quotient continues as 50.39370078740157..., so this row also fixes how many digits
        // of a real are printed.
        QTest::newRow("fader value") << "64 / 127 * 100" << "50.3937007874";
        QTest::newRow("fader value as integer") << "(64 / 127 * 100) as integer" << "50";
        // Ties go to the even neighbour: 2.5 becomes 2, 3.5 becomes 4 and -2.5 becomes -2.
        // Rounding halves away from zero would give 3, 4, -3.
        QTest::newRow("round half to even") << "{2.5 as integer, 3.5 as integer, -2.5 as integer}" << "2, 4, -2";
        // The date is read month first, so the month is 3; day first would give 1. Multiplying by
        // one turns the month value into a plain number.
        QTest::newRow("month times one") << "(month of (date \"3/1/2024\")) * 1" << "3";
        QTest::newRow("booleans and 1 or 0") << "{true as integer, false as integer, 1 as boolean, 0 as boolean}"
                                             << "1, 0, true, false";
        QTest::newRow("text to number") << "\"3\" + 4" << "7";
        QTest::newRow("text as integer") << "\"12\" as integer" << "12";
        QTest::newRow("number as text") << "1.5 as text" << "1.5";
        // The left operand of & decides the kind of result. Text on the left gives joined text; in
        // the next row a number on the left gives a two-item list, printed as 64, a.
        QTest::newRow("text joins anything") << "\"MIDI: \" & 64" << "MIDI: 64";
        QTest::newRow("number joins into a list") << "64 & \"a\"" << "64, a";
        QTest::newRow("list append") << "{1, 2} & 3" << "1, 2, 3";
        // Text inside a list is printed without quotes. Error messages differ:
        // execution_errors_data expects "abc" with its quotes.
        QTest::newRow("list shows quoted text") << "{1, \"a\", true, 2.5}" << "1, a, true, 2.5";
        QTest::newRow("escapes") << "\"a\\\"b\\\\c\\td\"" << "a\"b\\c\td";
        QTest::newRow("text compare ignores case") << "\"abc\" = \"ABC\"" << "true";
        QTest::newRow("integer equals real") << "1 = 1.0" << "true";
        // Comparison does not convert between text and number, unlike arithmetic, where "3" + 4
        // gives 7.
        QTest::newRow("number is not text") << "1 = \"1\"" << "false";
        QTest::newRow("word comparison") << "3 is greater than 2" << "true";
        QTest::newRow("symbol comparison") << "2 >= 3" << "false";
        QTest::newRow("unicode comparison") << QString::fromUtf8("2 ≤ 2") << "true";
        QTest::newRow("not equal words") << "2 is not equal to 3" << "true";
        QTest::newRow("isn't") << "2 isn't 2" << "false";
        QTest::newRow("text order") << "\"apple\" comes before \"banana\"" << "true";
        QTest::newRow("contains ignores case") << "\"hello\" contains \"ELL\"" << "true";
        QTest::newRow("list contains") << "{1, 2} contains 2" << "true";
        QTest::newRow("starts with") << "\"abc\" starts with \"a\"" << "true";
        QTest::newRow("ends with") << "\"abc\" ends with \"bc\"" << "true";
        // Groups as (not true) or true. If not covered the whole expression, the answer would be
        // false.
        QTest::newRow("not/or") << "not true or true" << "true";
        QTest::newRow("and") << "true and false" << "false";
        // Evaluating the right side would raise the undefined variable error, and values() insists
        // on an empty error stream, so this proves the right side is skipped.
        QTest::newRow("and short-circuits") << "false and undefined_thing" << "false";
        QTest::newRow("variables") << "set x to 3\nset x to x * 2\nx" << "6";
        QTest::newRow("case-insensitive") << "SET Counter TO 2\ncounter + 1" << "3";
        QTest::newRow("copy") << "copy 5 to y\ny" << "5";
        QTest::newRow("set gives its value") << "set x to 5" << "5";
        // The name result holds the value of the statement before, here 5 from the set.
        QTest::newRow("result") << "set x to 5\nresult + 1" << "6";
        // Both ends of the range are included: 1 to 10 sums to 55, and leaving out the 10 would
        // give 45.
        QTest::newRow("repeat range") << "set s to 0\nrepeat with i from 1 to 10\nset s to s + i\nend repeat\ns" << "55";
        QTest::newRow("repeat range by") << "set l to {}\nrepeat with i from 10 to 1 by -3\nset l to l & i\nend repeat\nl"
                                         << "10, 7, 4, 1";
        QTest::newRow("repeat times") << "set n to 0\nrepeat 3 times\nset n to n + 1\nend repeat\nn" << "3";
        QTest::newRow("repeat zero times") << "set n to 0\nrepeat 0 times\nset n to 1\nend repeat\nn" << "0";
        // The condition is tested before each pass, so n goes 0, 2, 4, 6 and the loop stops once 6
        // is seen.
        QTest::newRow("repeat while") << "set n to 0\nrepeat while n < 5\nset n to n + 2\nend repeat\nn" << "6";
        QTest::newRow("repeat until") << QString::fromUtf8("set n to 0\nrepeat until n ≥ 5\nset n to n + 1\nend repeat\nn") << "5";
        QTest::newRow("repeat in") << "set t to \"\"\nrepeat with w in {\"a\", \"b\"}\nset t to t & w\nend repeat\nt" << "ab";
        QTest::newRow("exit repeat") << "set n to 0\nrepeat\nset n to n + 1\nif n = 4 then exit repeat\nend repeat\nn" << "4";
        QTest::newRow("else if") << "if 1 > 2 then\nreturn \"a\"\nelse if 2 > 1 then\nreturn \"b\"\nelse\nreturn \"c\"\nend if"
                                 << "b";
        QTest::newRow("else") << "if false then\nset r to 1\nelse\nset r to 2\nend if\nr" << "2";
        QTest::newRow("one-line if") << "if true then return 5" << "5";
        QTest::newRow("return from a loop") << "repeat with i from 1 to 100\nif i = 7 then return i\nend repeat" << "7";
        // The inner *) must close only the nested comment, or b *) would be read as code. The ¬
        // joins the last two lines into 1 + 2.
        QTest::newRow("comments and continuation")
            << QString::fromUtf8("-- c\n# c\n(* a (* nested *) b *)\n1 + ¬\n 2 -- trailing") << "3";
        QTest::newRow("item") << "item 2 of {5, 6, 7}" << "6";
        QTest::newRow("item from the end") << "item -1 of {5, 6, 7}" << "7";
        // The é takes two bytes in UTF-8, so a byte count would give 6 instead of 5.
        QTest::newRow("length counts characters") << QString::fromUtf8("length of \"héllo\"") << "5";
        // The number has 21 digits and does not fit a 64-bit integer, so the text has to be
        // converted to a real before the sign is applied.
        QTest::newRow("minus of huge whole text") << "-\"100000000000000000000\"" << "-1.0E+20";
        // Near 1.0E+20 neighbouring doubles are 16384 apart, so adding 1 changes nothing. The loop
        // has to notice this and end after one pass, or it would never reach the upper bound.
        QTest::newRow("repeat where the step is lost")
            << "set n to 0\nrepeat with i from 1.0E+20 to 1.0E+21 by 1\nset n to n + 1\nend repeat\nn" << "1";
        QTest::newRow("record property") << "output volume of {output volume:30, output muted:false}" << "30";
        QTest::newRow("application value") << "application \"Spotify\"" << "application \"Spotify\"";
    }

    // The error stream is compared first, because a failed QCOMPARE leaves the function: a script
    // that stops with an error then reports its message rather than just a wrong status.
    void values()
    {
        QFETCH(QString, script);
        QFETCH(QString, printed);
        const Run r = run(script);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.status, 0);
        QCOMPARE(r.out, printed + '\n');
    }

    void no_result_prints_nothing_data()
    {
        QTest::addColumn<QString>("script");
        QTest::newRow("bare return") << "return";
        QTest::newRow("command without result") << "beep";
        QTest::newRow("empty script") << "";
        QTest::newRow("only comments") << "-- nothing\n(* here *)";
    }

    // A script without a value must not print an empty line in its place. The beep row still has
    // its action line, written with the default count as beep 1, so that is the one text allowed
    // besides nothing.
    void no_result_prints_nothing()
    {
        QFETCH(QString, script);
        const Run r = run(script);
        QCOMPARE(r.status, 0);
        QVERIFY(!r.out.endsWith(QStringLiteral("\n\n")));
        QVERIFY(r.out.isEmpty() || r.out == QStringLiteral("beep 1\n"));
    }

    // Log lines stay off the output stream, so they can't mix with the final value 2. A logged
    // list has the same form as a printed one.
    void log_writes_to_standard_error()
    {
        const Run r = run("log \"hello\"\nlog {1, \"a\"}\n2");
        QCOMPARE(r.out, QStringLiteral("2\n"));
        QCOMPARE(r.err, QStringLiteral("hello\n1, a\n"));
    }

    // Unlike values_data, the expected text here includes each line break, since a script may
    // print several action lines and then a value.
    void actions_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("lines");
        add_same_line("tell application \"Spotify\" to playpause");
        add_same_line("tell application \"Spotify\" to next track");
        add_same_line("tell application \"Finder\" to empty trash");
        add_same_line("set volume with output muted");
        add_same_line("set volume output volume 50");
        add_same_line("tell application \"Safari\" to activate");
        add_same_line("tell application \"System Events\" to key code 124 using {control down}");
        add_same_line("tell application \"System Events\" to key code 123 using {control down}");
        add_same_line("tell application \"System Events\" to key code 49 using {command down}");
        add_same_line("tell application \"System Events\" to key code 53 using {command down, option down}");
        add_same_line("tell application \"System Events\" to key code 13 using {command down}");
        add_same_line("tell application \"System Events\" to key code 6 using {command down}");
        // With this value the fader formula gives 64 / 127 * 100 = 50.39..., which the volume rows
        // expect as the whole number 50.
        const QString prefix = QStringLiteral("set midi_value to 64\n");
        QTest::newRow("fader to volume") << prefix + "set volume output volume (midi_value / 127 * 100)"
                                         << "set volume output volume 50\n";
        QTest::newRow("fader to app volume")
            << prefix + "tell application \"Spotify\" to set sound volume to (midi_value / 127 * 100)"
            << "tell application \"Spotify\" to set sound volume to 50\n";
        QTest::newRow("show value") << prefix + "display notification \"MIDI: \" & midi_value"
                                    << "display notification \"MIDI: 64\"\n";
        QTest::newRow("fader at the top") << "set midi_value to 127\nset volume output volume (midi_value / 127 * 100)"
                                          << "set volume output volume 100\n";
        QTest::newRow("volume is clamped") << "set volume output volume 250" << "set volume output volume 100\n";
        QTest::newRow("unmute") << "set volume without output muted" << "set volume without output muted\n";
        QTest::newRow("notification with title")
            << "display notification \"x\" with title \"T\" subtitle \"S\""
            << "display notification \"x\" with title \"T\" subtitle \"S\"\n";
        // The inner block sends its command to B, and after its end tell the target goes back to
        // A.
        QTest::newRow("nested tell") << "tell application \"A\"\ntell application \"B\"\nplaypause\nend tell\nplay\nend tell"
                                     << "tell application \"B\" to playpause\ntell application \"A\" to play\n";
        QTest::newRow("previous, pause, stop, quit")
            << "tell app \"vlc\"\nprevious track\npause\nstop\nquit\nend tell"
            << "tell application \"vlc\" to previous track\ntell application \"vlc\" to pause\n"
               "tell application \"vlc\" to stop\ntell application \"vlc\" to quit\n";
        // A single modifier given without braces is printed as a one-item list, so this line
        // differs from the script and can't use add_same_line.
        QTest::newRow("keystroke") << "tell application \"System Events\" to keystroke \"a\" using command down"
                                   << "tell application \"System Events\" to keystroke \"a\" using {command down}\n";
        QTest::newRow("key code list") << "tell application \"System Events\" to key code {0, 1}"
                                       << "tell application \"System Events\" to key code 0\n"
                                          "tell application \"System Events\" to key code 1\n";
        QTest::newRow("delay") << "delay 0.5" << "delay 0.5\n";
        QTest::newRow("beep") << "beep 2" << "beep 2\n";
        QTest::newRow("say") << "say \"hi\"" << "say \"hi\"\n";
        QTest::newRow("open location") << "open location \"https://example.org\""
                                       << "open location \"https://example.org\"\n";
        // The second line break is the value: the printer gives back empty text for a shell
        // command, and an empty text is still printed as a line. A command without any value
        // prints no such line.
        QTest::newRow("shell is printed, not run") << "do shell script \"rm -rf /tmp/x\""
                                                   << "do shell script \"rm -rf /tmp/x\"\n\n";
        // Reads are printed too, and the dry run answers them with fixed values. The output volume
        // comes back as 50, so 50 + 10 gives 60; the next row gets 50 - 5 = 45 in the same way.
        QTest::newRow("volume read")
            << "set volume output volume (output volume of (get volume settings)) + 10"
            << "get volume settings\nset volume output volume 60\n";
        QTest::newRow("app volume read")
            << "tell application \"Spotify\" to set sound volume to (get sound volume) - 5"
            << "tell application \"Spotify\" to get sound volume\ntell application \"Spotify\" to set sound volume to 45\n";
        QTest::newRow("activate by reference") << "activate application \"Safari\""
                                               << "tell application \"Safari\" to activate\n";
        // What published Mac scripts do most, beyond keys and volume.
        add_same_line("set volume input volume 0");
        add_same_line("tell application \"Spotify\" to play track \"spotify:track:4uLU6hMCjMI75M1A2tKUQC\"");
        add_same_line("tell application \"Terminal\" to do script \"htop\"");
        add_same_line("tell application \"System Events\" to start current screen saver");
        // Setting a property like this one gives its value, so true follows the action line. The
        // sound volume rows above expect no value line after their set.
        QTest::newRow("raise a process")
            << "tell application \"System Events\" to set frontmost of process \"Slack\" to true"
            << "tell application \"System Events\" to set frontmost of process \"Slack\" to true\ntrue\n";
        QTest::newRow("window bounds") << "tell application \"Firefox\" to set bounds of window 1 to {0, 0, 960, 1080}"
                                       << "tell application \"Firefox\" to set bounds of window 1 to {0, 0, 960, 1080}\n"
                                          "0, 0, 960, 1080\n";
        add_same_line("tell application \"Finder\" to reveal POSIX file \"/tmp\"");
        // The word folder is dropped and the path is worked out before printing: p & "/x" becomes
        // /tmp/x.
        QTest::newRow("folder of a path worked out")
            << "set p to \"/tmp\"\ntell application \"Finder\"\nopen folder (POSIX file p)\nopen folder POSIX file (p & \"/x\")\nend tell"
            << "tell application \"Finder\" to open POSIX file \"/tmp\"\ntell application \"Finder\" to open POSIX file \"/tmp/x\"\n";
        // The application is taken out of the tell target and front window is written as window 1,
        // giving the same form as the window bounds row.
        QTest::newRow("tell a window of an application")
            << "tell front window of application \"Firefox\" to set bounds to {0, 0, 800, 600}"
            << "tell application \"Firefox\" to set bounds of window 1 to {0, 0, 800, 600}\n0, 0, 800, 600\n";
        // Taking the branch shows that the dry run answers an input volume above 0. No line for
        // the read is expected here, unlike in the volume read row.
        QTest::newRow("microphone toggle")
            << "if input volume of (get volume settings) > 0 then\nset volume input volume 0\nend if"
            << "set volume input volume 0\n";
        // The inner tell supplies the owner of dark mode. The name on the right of not is read
        // first and comes back false, so the set gets true, which is also the final value.
        QTest::newRow("dark mode toggle")
            << "tell application \"System Events\"\ntell appearance preferences\nset dark mode to not dark mode\n"
               "end tell\nend tell"
            << "tell application \"System Events\" to get dark mode of appearance preferences\n"
               "tell application \"System Events\" to set dark mode of appearance preferences to true\ntrue\n";
        // The printed line shortens application process to process. The dry run answers with empty
        // text, which becomes the value of the set and prints as the empty last line.
        QTest::newRow("frontmost process name")
            << "tell application \"System Events\" to set n to name of first application process whose frontmost is true"
            << "tell application \"System Events\" to get name of first process whose frontmost is true\n\n";
        // Moving a window through its process becomes a read and a write of the bounds in the
        // application of that name. The size is kept: the answer is 960 wide and 540 high, so
        // position 100, 50 gives the far corner 1060, 590. The value printed is the position, not
        // the bounds.
        QTest::newRow("position of a process window")
            << "tell application \"System Events\" to set position of window 1 of process \"Terminal\" to {100, 50}"
            << "tell application \"Terminal\" to get bounds of window 1\n"
               "tell application \"Terminal\" to set bounds of window 1 to {100, 50, 1060, 590}\n100, 50\n";
        QTest::newRow("shuffle toggle")
            << "tell application \"Spotify\" to set shuffling to not shuffling"
            << "tell application \"Spotify\" to get shuffling\ntell application \"Spotify\" to set shuffling to true\ntrue\n";
        QTest::newRow("song repeat") << "tell application \"Music\" to set song repeat to one"
                                     << "tell application \"Music\" to set repeating to one\none\n";
    }

    void actions()
    {
        QFETCH(QString, script);
        QFETCH(QString, lines);
        const Run r = run(script);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, lines);
        QCOMPARE(r.status, 0);
    }

    // Builds a key code line for each Qt key that qt_to_applescript_key can map, so that a newly
    // mapped key in these ranges gets a row by itself.
    void recorder_lines_replay_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("code");
        const char *names[] = {"command down", "option down", "shift down", "control down"};
        int row = 0;
        // Keys without a code are skipped before row is raised, so row ends as the number of rows
        // and the modifier subsets follow each other without gaps.
        const auto add_keys = [&](int first, int last) {
            for (int key = first; key <= last; ++key) {
                const std::optional<int> code = qt_to_applescript_key(key);
                if (!code)
                    continue;
                // Every subset of the four modifiers, in the recorder's order, spread over the table.
                const int subset = row++ % 16;
                QStringList held;
                // Each bit of subset stands for one entry in names. For subset 5, bits 0 and 2 are
                // set, giving command down, shift down.
                for (int bit = 0; bit < 4; ++bit)
                    if (subset & (1 << bit))
                        held << QString::fromLatin1(names[bit]);
                QString line = QStringLiteral("tell application \"System Events\" to key code %1").arg(*code);
                if (!held.isEmpty())
                    line += " using {" + held.join(", ") + "}";
                QTest::newRow(qPrintable(QStringLiteral("Qt key 0x%1").arg(key, 0, 16))) << line << *code;
            }
        };
        // The first range covers the printable Latin-1 keys, whose Qt codes equal their character
        // codes. The second covers the block of special keys starting at Escape.
        add_keys(0x20, 0xff);
        add_keys(Qt::Key_Escape, Qt::Key_Escape + 0xff);
        // Guards against a mapping that shrinks unnoticed, since missing keys would just mean
        // fewer rows. It has to change along with the mapping. With 56 rows, each of the 16
        // subsets is used at least three times.
        QCOMPARE(row, 56);
    }

    // Checks three things for a line: its code also maps to a keysym, it replays to exactly
    // itself, and a variable set in front of it adds nothing to the output.
    void recorder_lines_replay()
    {
        QFETCH(QString, line);
        QFETCH(int, code);
        QVERIFY2(keysym_for_mac_key_code(code) != 0, "the key has no key on Linux");
        const Run r = run(line);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, line + '\n');
        const Run prefixed = run("set midi_value to 64\n" + line);
        QCOMPARE(prefixed.out, line + '\n');
    }

    // Makes one row per entry of HELP_EXAMPLES, so the examples shown to users are also run as
    // tests.
    void guidance_panel_snippets_run_data()
    {
        QTest::addColumn<QString>("snippet");
        QTest::addColumn<QString>("line");
        // Lists the snippets whose output differs from their text because they use midi_value,
        // worked out for 64. The key is the exact snippet text: an example reworded in
        // HELP_EXAMPLES no longer matches, and value() falls back to expecting the snippet itself.
        const QHash<QString, QString> with_value{
            {"set volume output volume (midi_value / 127 * 100)", "set volume output volume 50"},
            {"tell application \"Spotify\" to set sound volume to (midi_value / 127 * 100)",
             "tell application \"Spotify\" to set sound volume to 50"},
            {"display notification \"MIDI: \" & midi_value", "display notification \"MIDI: 64\""},
        };
        int count = 0;
        for (const HelpSection &section : HELP_EXAMPLES) {
            for (const HelpExample &example : section.examples) {
                ++count;
                // Entries in these categories hold just the code, so the full command has to be
                // built around it before it can run.
                if (section.category.contains(QLatin1String("Key Codes"))) {
                    const QString line = "tell application \"System Events\" to key code " + example.code;
                    QTest::newRow(qPrintable(example.label)) << line << line;
                } else {
                    QTest::newRow(qPrintable(example.label))
                        << example.code << with_value.value(example.code, example.code);
                }
            }
        }
        // Makes adding or removing an example a deliberate change, and keeps an empty list from
        // passing as success.
        QCOMPARE(count, 30);
    }

    void guidance_panel_snippets_run()
    {
        QFETCH(QString, snippet);
        QFETCH(QString, line);
        // Both forms must compile, since an undefined variable is an error at run time and not
        // when compiling. Only the form with the value line is run afterwards; a bare snippet
        // using midi_value would stop with error -2753.
        for (const QString &script : {snippet, "set midi_value to 64\n" + snippet}) {
            std::ostringstream err;
            QCOMPARE(osacompile_main({"-o", "/dev/null", "-e", script.toStdString()}, err), 0);
            QCOMPARE(QString::fromStdString(err.str()), QString());
        }
        const Run r = run("set midi_value to 64\n" + snippet);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.out, line + '\n');
    }

    // The two numbers in front are the start and end of the failing part, counted in characters
    // from 0 with the end left out. In set x to y the y is character 9, hence 9:10.
    void execution_errors_data()
    {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("error");
        QTest::newRow("undefined variable") << "set x to y" << "9:10: execution error: The variable y is not defined. (-2753)";
        QTest::newRow("snippet without the value line")
            << "set volume output volume (midi_value / 127 * 100)"
            << "26:36: execution error: The variable midi_value is not defined. (-2753)";
        QTest::newRow("division by zero") << "1 / 0" << QString::fromUtf8("0:5: execution error: Can’t divide 1 by zero. (-2701)");
        QTest::newRow("div by zero") << "5 div 0" << QString::fromUtf8("0:7: execution error: Can’t divide 5 by zero. (-2701)");
        QTest::newRow("text to integer")
            << "\"abc\" as integer" << QString::fromUtf8("0:16: execution error: Can’t make \"abc\" into type integer. (-1700)");
        QTest::newRow("text in arithmetic")
            << "\"abc\" + 1" << QString::fromUtf8("0:9: execution error: Can’t make \"abc\" into type number. (-1700)");
        QTest::newRow("media command without application")
            << "playpause" << QString::fromUtf8("0:9: execution error: script doesn’t understand the “playpause” message. (-1708)");
        QTest::newRow("keys go to System Events")
            << "tell application \"Spotify\" to key code 1"
            << QString::fromUtf8("30:40: execution error: Spotify got an error: Spotify doesn’t understand the “key code” message. (-1708)");
        QTest::newRow("trash belongs to Finder")
            << "tell application \"Safari\" to empty trash"
            << QString::fromUtf8("29:40: execution error: Safari got an error: Safari doesn’t understand the “empty trash” message. (-1708)");
        QTest::newRow("error statement") << "error \"boom\" number 42" << "0:22: execution error: boom (42)";
        QTest::newRow("error without text") << "error" << "0:5: execution error: An error has occurred. (-2700)";
        QTest::newRow("item out of range")
            << "item 4 of {1, 2}" << QString::fromUtf8("0:16: execution error: Can’t get item 4 of {1, 2}. (-1728)");
        QTest::newRow("tell needs an application")
            << "tell \"x\" to beep" << QString::fromUtf8("0:16: execution error: Can’t make \"x\" into type application. (-1700)");
        // The range 56:59 covers the whole list {1}, while the message names the item 1 inside it.
        QTest::newRow("modifier must be a constant")
            << "tell application \"System Events\" to keystroke \"a\" using {1}"
            << QString::fromUtf8("56:59: execution error: Can’t make 1 into type constant. (-1700)");
        QTest::newRow("condition must be boolean")
            << "if \"maybe\" then beep" << QString::fromUtf8("3:10: execution error: Can’t make \"maybe\" into type boolean. (-1700)");
        // Offsets run on across lines: beep and its line break take 5 characters and set x to
        // takes 9 more, so 1 / 0 starts at 14.
        QTest::newRow("error on the second line") << "beep\nset x to 1 / 0"
                                                  << QString::fromUtf8("14:19: execution error: Can’t divide 1 by zero. (-2701)");
        // The result is far above the largest double, about 1.8E+308. It has to be reported as an
        // error rather than printed as infinity, and the same goes for the product in the next
        // row.
        QTest::newRow("overflow") << "2 ^ 5000"
                                  << "0:8: execution error: The result of a numeric operation was too large. (-2702)";
        QTest::newRow("overflow in a product") << "1.0E+300 * 1.0E+300"
                                               << "0:19: execution error: The result of a numeric operation was too large. (-2702)";
        // The range spans the whole statement: 30 characters, a line break and the 10 of end
        // repeat make 41.
        QTest::newRow("repeat by zero")
            << "repeat with i from 1 to 2 by 0\nend repeat"
            << QString::fromUtf8("0:41: execution error: The “by” value of a repeat can’t be zero. (-1700)");
    }

    // The output stream is left unchecked because a row may act before it fails, as the one with
    // beep on its first line does.
    void execution_errors()
    {
        QFETCH(QString, script);
        QFETCH(QString, error);
        const Run r = run(script);
        QCOMPARE(r.status, 1);
        QCOMPARE(r.err, error + '\n');
    }

    // Lines printed before the failing statement stay in the output, although the status is 1.
    void output_before_an_error_is_kept()
    {
        const Run r = run("beep\nerror \"stop\"");
        QCOMPARE(r.out, QStringLiteral("beep 1\n"));
        QCOMPARE(r.status, 1);
    }

    // Calls osascript_main directly because run() passes just one -e. The second argument can use
    // x only if both become separate lines of one script.
    void several_e_lines_are_joined_by_line_breaks()
    {
        std::ostringstream out;
        std::ostringstream err;
        DryRunActions actions(out);
        QCOMPARE(osascript_main({"-e", "set x to 2", "-e", "x * 3"}, out, err, &actions), 0);
        QCOMPARE(out.str(), std::string("6\n"));
    }

    // No actions object is passed here, so the environment variable alone has to select the
    // printing mode.
    void dry_run_switch_in_the_environment()
    {
        qputenv("KORVANE_OSA_DRY_RUN", "1");
        std::ostringstream out;
        std::ostringstream err;
        const int status = osascript_main({"-e", "set volume output volume 10"}, out, err);
        // Cleared before the first QCOMPARE, because a failing check returns at once and would
        // leave the variable set for the tests that follow.
        qunsetenv("KORVANE_OSA_DRY_RUN");
        QCOMPARE(status, 0);
        QCOMPARE(out.str(), std::string("set volume output volume 10\n"));
    }
};

// Supplies main(). The class with Q_OBJECT is defined in a .cpp file, so its generated moc code
// has to be included below it.
QTEST_MAIN(TestOsaEval)
#include "tst_osa_eval.moc"
