/*
 * Checks scripts without running them, calling compile_osa_script and osacompile_main in this
 * process, so the tests need no built tool and no desktop. One table lists scripts that must
 * compile, the other pairs faulty scripts with the exact error text. The remaining tests cover the
 * command line: joining -e lines, writing the output, and reporting failures through the status
 * and the error stream.
 */
#include "osa_commands.h"
#include "parser.h"
#include "script_error.h"
#include "support/osa_script_table.h"

#include <QtTest>

#include <sstream>

// Syntax checks as the script runner uses them: `osacompile -o OUT -e TEXT`.
class TestOsaSyntax : public QObject {
    Q_OBJECT

private slots:
    void guidance_and_recorder_scripts_compile_data()
    {
        QTest::addColumn<QString>("script");
        const char *scripts[] = {
            "tell application \"Spotify\" to playpause",
            "tell application \"Spotify\" to next track",
            "tell application \"Finder\" to empty trash",
            "set volume with output muted",
            "set volume output volume 50",
            "tell application \"Safari\" to activate",
            "tell application \"System Events\" to key code 124 using {control down}",
            "tell application \"System Events\" to key code 123 using {control down}",
            "tell application \"System Events\" to key code 49 using {command down}",
            "tell application \"System Events\" to key code 53 using {command down, option down}",
            "tell application \"System Events\" to key code 13 using {command down}",
            "tell application \"System Events\" to key code 6 using {command down}",
            "set volume output volume (midi_value / 127 * 100)",
            "tell application \"Spotify\" to set sound volume to (midi_value / 127 * 100)",
            "display notification \"MIDI: \" & midi_value",
            "tell application \"System Events\" to key code 0",
            "tell application \"System Events\" to key code 6 using {command down, option down, shift down, control down}",
        };
        // Each script is checked alone and after a line that sets midi_value, as when a fader's
        // value is passed. It must compile alone too, because an undefined variable is not a
        // syntax error.
        for (const char *script : scripts) {
            QTest::newRow(script) << QString::fromUtf8(script);
            // newRow copies the name, so the temporary string may end with the statement.
            QTest::newRow((std::string("prefixed: ") + script).c_str())
                << QString::fromUtf8("set midi_value to 64\n") + QString::fromUtf8(script);
        }
        // The inner tell is closed by its own end, so pause belongs to the outer block again.
        QTest::newRow("block tell, nested")
            << "tell application \"A\"\n  tell app \"B\"\n    play\n  end tell\n  pause\nend tell";
        // The inner comment's end must not close the outer one, and ¬ carries the expression on to
        // the next line.
        QTest::newRow("comments and continuation")
            << QString::fromUtf8("-- a\n# b\n(* c (* nested *) d *)\nset x to 1 + ¬\n  2");
        // A one-line if takes no end, while the block after it needs one "end if" for all of its
        // branches.
        QTest::newRow("if forms")
            << "if 1 > 2 then beep\nif true then\nbeep\nelse if false then\nbeep 2\nelse\nbeep 3\nend if";
        // The while loop is closed by a bare "end", which is accepted as well as "end repeat". The
        // last loop has no condition and is the one place here where exit repeat may stand.
        QTest::newRow("repeat forms")
            << "repeat 2 times\nend repeat\nrepeat with i from 1 to 9 by 2\nend repeat\n"
               "repeat while false\nend\nrepeat until true\nend repeat\nrepeat with x in {1}\nend repeat\n"
               "repeat\nexit repeat\nend repeat";
        QTest::newRow("volume read") << "set v to output volume of (get volume settings)";
        // The operators are several words long, so the parser must take the longest form: stopping
        // after "is less than" would leave "or" to be read as a logical operator.
        QTest::newRow("word comparisons")
            << "1 is less than or equal to 2 and 2 is not equal to 3 or \"a\" isn't \"b\"";
        QTest::newRow("curly quotes") << QString::fromUtf8("display notification “hi”");
        // The carriage return must count as part of the line end, not as an unknown character.
        QTest::newRow("CRLF line ends") << "set x to 1\r\nreturn x\r\n";
        QTest::newRow("shell and open") << "do shell script \"ls\"\nopen location \"https://example.org\"";
        QTest::newRow("keystroke") << "tell application \"System Events\" to keystroke \"a\" using command down";
        QTest::newRow("empty") << "";
    }

    void guidance_and_recorder_scripts_compile()
    {
        QFETCH(QString, script);
        std::string error;
        QCOMPARE(compile_osa_script(script.toStdString(), error), 0);
        // Success must also leave the error text empty, so a message alongside status 0 fails.
        QCOMPARE(QString::fromStdString(error), QString());
    }

    void syntax_errors_data()
    {
        QTest::addColumn<QString>("script");
        // Offsets count from 0, and the end is one past the last character. In "foo bar" the
        // second word is 4 to 7; where something is missing at the end of the script, both are its
        // length.
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("end");
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("number");
        QTest::newRow("missing value") << "set x to" << 8 << 8
                                       << "Expected expression but found end of script." << -2741;
        QTest::newRow("keyword as name") << "set to to 5" << 4 << 6
                                         << QString::fromUtf8("Expected variable name but found “to”.") << -2741;
        QTest::newRow("two words") << "foo bar" << 4 << 7 << "Expected end of line but found identifier." << -2741;
        QTest::newRow("open string") << "say \"abc" << 4 << 8
                                     << QString::fromUtf8("Expected “\"” but found end of script.") << -2741;
        // The inner comment is closed but the outer one is not, so the range runs from the first
        // opening mark at 5 to the end of the script at 19.
        QTest::newRow("open comment") << "beep (* a (* b *) c" << 5 << 19
                                      << QString::fromUtf8("Expected “*)” but found end of script.") << -2741;
        QTest::newRow("tell without end") << "tell application \"Finder\"\nempty trash" << 37 << 37
                                          << QString::fromUtf8("Expected “end” or “end tell” but found end of script.")
                                          << -2741;
        // The whole wrong ending is marked, both words of it: "end tell" starts at 18, after two
        // lines of 12 and 4 characters and their newlines.
        QTest::newRow("wrong end") << "if true then\nbeep\nend tell" << 18 << 26
                                   << QString::fromUtf8("Expected “end” or “end if” but found “end tell”.") << -2741;
        // The unexpected token is the line end itself, so the range covers the newline at 8.
        QTest::newRow("repeat without times") << "repeat 3\nend repeat" << 8 << 9
                                              << QString::fromUtf8("Expected “times” but found end of line.") << -2741;
        // Only the word exit is marked, and the number is -2740 rather than the -2741 of the
        // "Expected" messages.
        QTest::newRow("exit outside repeat") << "exit repeat" << 0 << 4
                                             << QString::fromUtf8("An “exit” can’t go outside a “repeat” block.") << -2740;
        QTest::newRow("unknown character") << "set x to 1 @ 2" << 11 << 12 << "Unknown token." << -2740;
        QTest::newRow("dangling operator") << "1 +" << 3 << 3 << "Expected expression but found end of script."
                                           << -2741;
        QTest::newRow("open parenthesis") << "set x to (1 + 2" << 15 << 15
                                          << QString::fromUtf8("Expected “)” but found end of script.") << -2741;
        QTest::newRow("open list") << "{1, 2" << 5 << 5
                                   << QString::fromUtf8("Expected “,” or “}” but found end of script.") << -2741;
        QTest::newRow("bad class") << "5 as banana" << 5 << 11 << "Expected class name but found identifier."
                                   << -2741;
        QTest::newRow("bare set volume") << "set volume" << 10 << 10
                                         << QString::fromUtf8("Expected “output volume” or “output muted” but found end of script.")
                                         << -2741;
        QTest::newRow("stray end") << "end" << 0 << 3 << QString::fromUtf8("Expected expression but found “end”.")
                                   << -2741;
        QTest::newRow("number glued to word") << "3abc" << 0 << 2
                                              << "Expected end of line, etc. but found identifier." << -2741;
        // The script has 14 characters but 16 bytes in UTF-8, as é and ü take two bytes each.
        // Counting bytes would give 16.
        QTest::newRow("offsets count characters") << QString::fromUtf8("set é to \"ü\" +") << 14 << 14
                                                  << "Expected expression but found end of script." << -2741;
        QTest::newRow("single-line if needs then") << "if true beep" << 8 << 12
                                                   << QString::fromUtf8("Expected “then” but found “beep”.") << -2741;
        // Offsets run on through the whole script and do not restart on each line: 4 for beep, 1
        // for the newline and 3 for set make 8.
        QTest::newRow("second -e line") << "beep\nset" << 8 << 8 << "Expected variable name but found end of script."
                                        << -2741;
        QTest::newRow("tell target junk") << "tell application \"X\" playpause" << 21 << 30
                                          << QString::fromUtf8("Expected “to” or end of line but found “playpause”.")
                                          << -2741;
    }

    void syntax_errors()
    {
        QFETCH(QString, script);
        QFETCH(int, start);
        QFETCH(int, end);
        QFETCH(QString, message);
        QFETCH(int, number);
        std::string error;
        QCOMPARE(compile_osa_script(script.toStdString(), error), 1);
        // The message is filled in before the number, so a message in the table must not contain a
        // marker such as %1, which the last arg call would replace.
        const QString expected = QStringLiteral("%1:%2: syntax error: %3 (%4)\n").arg(start).arg(end).arg(message).arg(number);
        QCOMPARE(QString::fromStdString(error), expected);
    }

    void compile_writes_checked_source()
    {
        QTemporaryDir dir;
        const QString out = dir.filePath("checked.scpt");
        std::ostringstream err;
        QCOMPARE(osacompile_main({"-o", out.toStdString(), "-e", "beep", "-e", "delay 1"}, err), 0);
        QFile file(out);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The output is the source text itself, with the -e lines joined by a newline and none
        // added at the end.
        QCOMPARE(file.readAll(), QByteArray("beep\ndelay 1"));
    }

    void compile_reports_unwritable_output()
    {
        std::ostringstream err;
        // The script is valid, so the status 1 can only come from writing the output. The message
        // must name the path that failed.
        QCOMPARE(osacompile_main({"-o", "/nonexistent-dir/x.scpt", "-e", "beep"}, err), 1);
        QVERIFY(err.str().find("/nonexistent-dir/x.scpt") != std::string::npos);
    }

    void option_without_value_is_an_error()
    {
        std::ostringstream err;
        // The output can be written, so the failure has to come from the last -e, which has no
        // text after it.
        QCOMPARE(osacompile_main({"-o", "/dev/null", "-e"}, err), 1);
        QVERIFY(!err.str().empty());
    }

    void deep_nesting_is_bounded()
    {
        // A parser that calls itself for each parenthesis could use up the stack here and end the
        // whole test run. It has to give up in an orderly way, with status 1 and a syntax error.
        const std::string deep = std::string(100000, '(') + "1";
        std::string error;
        QCOMPARE(compile_osa_script(deep, error), 1);
        QVERIFY(error.find("syntax error") != std::string::npos);
    }
};

QTEST_MAIN(TestOsaSyntax)
#include "tst_osa_syntax.moc"
