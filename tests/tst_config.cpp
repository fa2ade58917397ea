/*
 * Checks how the profile file is read, written and protected, by working on real files in a
 * temporary home folder. Most tests follow one path: create a TempHome, put bytes at
 * PROFILE_PATH(), load, perhaps change and save the profile, then compare the bytes on disk. The
 * TempHome has to come first, since the path follows HOME. A LineCatcher made before the call
 * under test collects the printed messages, so that an error is seen to be reported once and a
 * clean run to print nothing. The remaining tests feed JSON records straight to the field readers,
 * the controller options and the mapping identities.
 */
#include "support/line_catcher.h"
#include "support/test_support.h"
#include "utils/config.h"
#include "utils/controller_options.h"

#include <QDir>
#include <QFile>
#include <QtTest>

#include <csignal>
#include <set>

#include <sys/resource.h>
#include <sys/stat.h>

namespace {

// A file that cannot be opened and an empty file both give an empty array, so a test that cares
// about existence checks that separately.
QByteArray read_bytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces the whole content. The file is closed on return, so the bytes are on disk before the
// next load. A failed check in here ends just this helper: the test is marked as failed but its
// remaining lines still run.
void write_bytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The copies start with a dot, so the listing has to ask for hidden files or it would come back
// empty. Sorting by name makes two listings comparable.
QStringList broken_copies(const TempHome &home)
{
    return QDir(home.path()).entryList({QStringLiteral(".midi_app_profile.json.broken-*")},
                                       QDir::Files | QDir::Hidden, QDir::Name);
}

// Lowers the file-size limit for its lifetime, so that writing fails the way a full
// disk makes it fail, even for root.
class FileSizeLimit {
public:
    // The signal is ignored before the limit drops, because the default action of SIGXFSZ ends the
    // process; once it is ignored, a write past the limit returns an error instead. Just the soft
    // limit is lowered, so it can be raised again without special rights. The limit holds for the
    // whole process, so the object should live no longer than the one save.
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &old_);
        old_handler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = old_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undoes the steps in reverse order: the limit goes back up before the old handler returns, so
    // that no write can meet the low limit with the handler already restored.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, old_handler_);
    }
    // A copy would restore the limit and the handler a second time, possibly in the middle of
    // another object's lifetime.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit old_{};
    void (*old_handler_)(int) = nullptr;
};

} // namespace

class TestConfig : public QObject {
    Q_OBJECT

private slots:
    // Fails if the path is worked out once and remembered, which would send the other tests to a
    // home folder that is not theirs.
    void profile_path_follows_home()
    {
        TempHome home;
        QCOMPARE(PROFILE_PATH(), home.file(QStringLiteral(".midi_app_profile.json")));
    }

    // A first start is no error: the default profile is returned, nothing is printed, and no file
    // appears until something is saved.
    void missing_file_gives_default_and_writes_nothing()
    {
        TempHome home;
        LineCatcher lines;
        QCOMPARE(load_profile(), default_profile());
        QVERIFY(!QFile::exists(PROFILE_PATH()));
        QVERIFY(lines.lines().isEmpty());
    }

    // Fixes the exact layout: four spaces of indent, last_device before mappings, an empty list on
    // one line and no line break at the end.
    void default_profile_is_four_lines()
    {
        TempHome home;
        QVERIFY(save_profile(load_profile()));
        QCOMPARE(read_bytes(PROFILE_PATH()), QByteArray("{\n    \"last_device\": \"\",\n    \"mappings\": []\n}"));
    }

    // Each row is already in the writer's own layout, so loading and saving must give back the
    // same bytes. The rows cover the optional fields, whose position in the record counts too:
    // channel, feedback and relative come after the older fields.
    void written_file_round_trips_byte_for_byte_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("mapping with every field") << QByteArray(
            "{\n    \"last_device\": \"\",\n    \"mappings\": [\n        {\n"
            "            \"name\": \"Fader\",\n            \"type\": \"CC\",\n            \"trigger\": 7,\n"
            "            \"script\": \"set volume output volume (midi_value / 127 * 100)\",\n"
            "            \"device\": \"nanoKONTROL2\",\n            \"device_locked\": true,\n"
            "            \"cc_min\": 0,\n            \"cc_max\": 127,\n            \"pass_value\": false\n"
            "        }\n    ]\n}");
        QTest::newRow("channel and program change records") << QByteArray(
            "{\n    \"last_device\": \"\",\n    \"mappings\": [\n        {\n"
            "            \"name\": \"Kick\",\n            \"type\": \"NOTE ON\",\n            \"trigger\": 36,\n"
            "            \"script\": \"beep\",\n            \"device\": \"\",\n            \"device_locked\": false,\n"
            "            \"channel\": 10\n        },\n        {\n"
            "            \"name\": \"Preset\",\n            \"type\": \"PROGRAM CHANGE\",\n            \"trigger\": 5,\n"
            "            \"script\": \"beep\",\n            \"device\": \"\",\n            \"device_locked\": false\n"
            "        }\n    ]\n}");
        QTest::newRow("pad light, encoder and velocity records") << QByteArray(
            "{\n    \"last_device\": \"\",\n    \"mappings\": [\n        {\n"
            "            \"name\": \"Mute\",\n            \"type\": \"NOTE ON\",\n            \"trigger\": 36,\n"
            "            \"script\": \"beep\",\n            \"device\": \"\",\n            \"device_locked\": false,\n"
            "            \"feedback\": true,\n            \"pass_velocity\": true\n        },\n        {\n"
            "            \"name\": \"Jog\",\n            \"type\": \"CC\",\n            \"trigger\": 16,\n"
            "            \"script\": \"beep\",\n            \"device\": \"\",\n            \"device_locked\": false,\n"
            "            \"cc_min\": 0,\n            \"cc_max\": 127,\n            \"pass_value\": true,\n"
            "            \"relative\": \"twos_complement\"\n        }\n    ]\n}");
        QTest::newRow("escapes") << QByteArray(
            "{\n    \"text\": \"quote \\\" backslash \\\\ slash / tab \\t nl \\n cr \\r bs \\b ff \\f "
            "ctl \\u0001 del \\u007f\",\n    \"accents\": \"\\u00e9\\u00fc\\u4e2d\",\n"
            "    \"emoji\": \"\\ud83d\\udd12\"\n}");
        // Unknown keys must survive with their order and values. 18446744073709551615 is the
        // largest unsigned 64-bit number; read as a floating-point number it would lose its last
        // digits, so it has to stay an integer. Empty lists and objects stay on one line at any
        // depth.
        QTest::newRow("extra keys and values") << QByteArray(
            "{\n    \"zeta\": null,\n    \"mappings\": [],\n    \"alpha\": {},\n    \"numbers\": [\n"
            "        -3,\n        18446744073709551615,\n        36.5\n    ],\n    \"nested\": {\n"
            "        \"a\": [\n            []\n        ],\n        \"b\": false\n    }\n}");
    }

    void written_file_round_trips_byte_for_byte()
    {
        QFETCH(QByteArray, file);
        TempHome home;
        write_bytes(PROFILE_PATH(), file);
        LineCatcher lines;
        QVERIFY(save_profile(load_profile()));
        QCOMPARE(read_bytes(PROFILE_PATH()), file);
        QVERIFY(lines.lines().isEmpty());
    }

    void non_ascii_text_is_escaped_and_reads_back()
    {
        TempHome home;
        const QString name = QStringLiteral("Caf\u00e9 \U0001F512 \u4e2d \x7f");
        Json profile = default_profile();
        profile["mappings"].push_back(Json{{"name", name.toStdString()}});
        QVERIFY(save_profile(profile));
        const QByteArray bytes = read_bytes(PROFILE_PATH());
        QVERIFY(bytes.contains("\"Caf\\u00e9 \\ud83d\\udd12 \\u4e2d \\u007f\""));
        // char may be signed, in which case a byte of 0x80 or more is negative and would pass the
        // comparison. The cast makes it count as 128 or above.
        for (const char byte : bytes)
            QVERIFY(static_cast<unsigned char>(byte) < 0x80);
        QCOMPARE(record_text(load_profile()["mappings"][0], "name"), name);
    }

    // Keys are neither sorted nor moved to a standard place: zeta stays ahead of alpha, and
    // last_device, missing from the file, is appended after both.
    void key_order_is_kept_and_new_keys_go_last()
    {
        TempHome home;
        write_bytes(PROFILE_PATH(), R"({"zeta": 1, "mappings": [], "alpha": 2})");
        Json profile = load_profile();
        profile["last_device"] = "";
        QVERIFY(save_profile(profile));
        QCOMPARE(read_bytes(PROFILE_PATH()),
                 QByteArray("{\n    \"zeta\": 1,\n    \"mappings\": [],\n    \"alpha\": 2,\n    \"last_device\": \"\"\n}"));
    }

    // Each row pairs a damaged file with a phrase that the printed message must contain. Valid
    // JSON that is not an object, such as a list or a bare text, is refused like a syntax error,
    // and so is nesting of 300 levels.
    void unreadable_profile_is_kept_aside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("error");
        QTest::newRow("stray comma") << QByteArray(R"({"mappings": [{"name": "a"},]})") << QStringLiteral("syntax error");
        QTest::newRow("truncated") << QByteArray(R"({"mappings": [{"name": )") << QStringLiteral("unexpected end of input");
        QTest::newRow("empty file") << QByteArray() << QStringLiteral("unexpected end of input");
        QTest::newRow("array, not object") << QByteArray("[1, 2]") << QStringLiteral("does not hold a JSON object");
        QTest::newRow("plain text") << QByteArray("\"hello\"") << QStringLiteral("does not hold a JSON object");
        QTest::newRow("bad escape") << QByteArray(R"({"name": "\q"})") << QStringLiteral("invalid escape");
        QTest::newRow("trailing text") << QByteArray(R"({} {})") << QStringLiteral("after the end");
        QTest::newRow("nested too deep") << QByteArray(300, '[') + QByteArray(300, ']')
                                         << QStringLiteral("nested more than");
    }

    // A damaged profile must not cost the user its content: the defaults are returned, the bytes
    // are copied to a file beside the original, and the original is left untouched. The one
    // printed line names both the cause and the copy, so the user can find it.
    void unreadable_profile_is_kept_aside()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, error);
        TempHome home;
        write_bytes(PROFILE_PATH(), content);
        LineCatcher lines;

        QCOMPARE(load_profile(), default_profile());
        const QStringList printed = lines.starting_with(QStringLiteral("[Config] Error loading profile: "));
        QCOMPARE(printed.size(), 1);
        QVERIFY2(printed[0].contains(error), qPrintable(printed[0]));
        const QStringList copies = broken_copies(home);
        QCOMPARE(copies.size(), 1);
        QVERIFY2(printed[0].contains(home.file(copies[0])), qPrintable(printed[0]));
        QCOMPARE(read_bytes(home.file(copies[0])), content);
        QCOMPARE(read_bytes(PROFILE_PATH()), content);

        // Loading again finds the copy already made instead of making another.
        load_profile();
        QCOMPARE(broken_copies(home), copies);
    }

    // The size is 65 * 1024 * 1024 = 68,157,440 bytes, made by resizing and not by writing. The
    // file is refused for its length, and it is still kept aside like other unreadable profiles.
    void huge_profile_is_refused()
    {
        TempHome home;
        QFile file(PROFILE_PATH());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(65 * 1024 * 1024));
        file.close();
        LineCatcher lines;
        QCOMPARE(load_profile(), default_profile());
        QCOMPARE(lines.starting_with(QStringLiteral("[Config] Error loading profile: the file is too large")).size(), 1);
        QCOMPARE(broken_copies(home).size(), 1);
    }

    // Loading falls back to the defaults and saving reports failure. The last check matters
    // because a save that replaces its target must not remove or swap out the folder.
    void profile_path_that_is_a_folder()
    {
        TempHome home;
        QVERIFY(QDir(home.path()).mkdir(QStringLiteral(".midi_app_profile.json")));
        LineCatcher lines;
        QCOMPARE(load_profile(), default_profile());
        QCOMPARE(lines.starting_with(QStringLiteral("[Config] Error loading profile: the profile path is a folder")).size(), 1);
        QVERIFY(!save_profile(default_profile()));
        QCOMPARE(lines.starting_with(QStringLiteral("[Config] Error saving profile: ")).size(), 1);
        QVERIFY(QFileInfo(PROFILE_PATH()).isDir());
    }

    // The file parses, but mappings is an object. The profile is then rejected as a whole: zeta is
    // not carried over, the defaults come back with an error text, and the copy keeps the content.
    void mappings_that_are_not_a_list_are_kept_aside()
    {
        TempHome home;
        const QByteArray content = R"({"zeta": true, "mappings": {"name": "lost?"}})";
        write_bytes(PROFILE_PATH(), content);
        LineCatcher lines;
        const ProfileLoad load = read_profile();
        QVERIFY(!load.error.isEmpty());
        QCOMPARE(load.profile, default_profile());
        QCOMPARE(lines.starting_with(QStringLiteral("[Config] Error loading profile: \"mappings\" is not a list")).size(), 1);
        // value(0) gives an empty name when no copy exists, where indexing would go out of bounds;
        // the comparison then fails in the ordinary way.
        QCOMPARE(read_bytes(home.file(broken_copies(home).value(0))), content);
    }

    // Entries that are not usable mappings still become list items, five in and five out, so that
    // saving does not delete what the program cannot interpret. The trigger "36" stays text; the
    // readers decide how to treat it, and the record itself is not corrected.
    void entries_of_the_wrong_type_survive_a_save()
    {
        TempHome home;
        write_bytes(PROFILE_PATH(), R"({"mappings": [5, "text", null, [1], {"name": "ok", "trigger": "36"}]})");
        Json profile = load_profile();
        const MappingList list = mappings_from_profile(profile);
        QCOMPARE(list.size(), size_t(5));
        profile["mappings"] = mappings_to_json(list);
        QVERIFY(save_profile(profile));
        QCOMPARE(load_profile(), Json::parse(R"({"mappings": [5, "text", null, [1], {"name": "ok", "trigger": "36"}]})"));
    }

    // The three readers look at the same field, so a row shows which of them accepts a value. No
    // reader converts: "36" is a text and no number, "false" is a text and no flag. Fractions and
    // numbers outside int are refused, since 4294967296 is 2 to the power of 32 and would shrink
    // to 0 if cut to 32 bits.
    void record_readers_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("number");
        QTest::addColumn<bool>("has_number");
        QTest::addColumn<bool>("flag");
        // Fields read: text "v" (fallback "dflt"), number "v", flag "v" (fallback true).
        QTest::newRow("text") << QByteArray(R"({"v": "x"})") << "x" << 0 << false << true;
        QTest::newRow("whole number") << QByteArray(R"({"v": 36})") << "dflt" << 36 << true << true;
        QTest::newRow("negative") << QByteArray(R"({"v": -1})") << "dflt" << -1 << true << true;
        QTest::newRow("fraction") << QByteArray(R"({"v": 36.5})") << "dflt" << 0 << false << true;
        QTest::newRow("beyond int") << QByteArray(R"({"v": 4294967296})") << "dflt" << 0 << false << true;
        QTest::newRow("below int") << QByteArray(R"({"v": -4294967296})") << "dflt" << 0 << false << true;
        QTest::newRow("number as text") << QByteArray(R"({"v": "36"})") << "36" << 0 << false << true;
        QTest::newRow("false") << QByteArray(R"({"v": false})") << "dflt" << 0 << false << false;
        QTest::newRow("flag as text") << QByteArray(R"({"v": "false"})") << "false" << 0 << false << true;
        QTest::newRow("missing") << QByteArray(R"({})") << "dflt" << 0 << false << true;
        QTest::newRow("null") << QByteArray(R"({"v": null})") << "dflt" << 0 << false << true;
        QTest::newRow("record not an object") << QByteArray(R"(["v"])") << "dflt" << 0 << false << true;
    }

    void record_readers()
    {
        QFETCH(QByteArray, record);
        QFETCH(QString, text);
        QFETCH(int, number);
        QFETCH(bool, has_number);
        QFETCH(bool, flag);
        const Json value = Json::parse(record.toStdString());
        QCOMPARE(record_text(value, "v", QStringLiteral("dflt")), text);
        // Presence is compared apart from the value, because a refused number and a stored 0 both
        // end up as 0 after value_or(0).
        QCOMPARE(record_int(value, "v").has_value(), has_number);
        QCOMPARE(record_int(value, "v").value_or(0), number);
        QCOMPARE(record_bool(value, "v", true), flag);
    }

    // An option is on just when its value has the right type and a known meaning: 1 and "yes" do
    // not count as true, and an unknown encoding reads as no relative mode, shown as an empty
    // text. Records without these keys get everything off.
    void controller_options_read_data()
    {
        QTest::addColumn<QByteArray>("record");
        QTest::addColumn<bool>("feedback");
        QTest::addColumn<QString>("relative");
        QTest::addColumn<bool>("pass_velocity");
        QTest::newRow("older record") << QByteArray(R"({"type": "CC", "trigger": 7})") << false << QString() << false;
        QTest::newRow("all on") << QByteArray(R"({"feedback": true, "relative": "sign_magnitude", "pass_velocity": true})")
                                << true << "sign_magnitude" << true;
        QTest::newRow("binary offset") << QByteArray(R"({"relative": "binary_offset"})") << false << "binary_offset" << false;
        QTest::newRow("unknown encoding") << QByteArray(R"({"relative": "gray_code"})") << false << QString() << false;
        QTest::newRow("wrong types") << QByteArray(R"({"feedback": "yes", "relative": 1, "pass_velocity": 1})")
                                     << false << QString() << false;
        QTest::newRow("not an object") << QByteArray(R"([true])") << false << QString() << false;
    }

    void controller_options_read()
    {
        QFETCH(QByteArray, record);
        QFETCH(bool, feedback);
        QFETCH(QString, relative);
        QFETCH(bool, pass_velocity);
        const ControllerOptions options = read_controller_options(Json::parse(record.toStdString()));
        QCOMPARE(options.feedback, feedback);
        QCOMPARE(relative_mode_text(options.relative), relative);
        QCOMPARE(options.pass_velocity, pass_velocity);
    }

    // Options written back as they were read leave a record as it was, and options that are
    // turned off leave no trace, so an older record keeps its bytes.
    void controller_options_write_back_unchanged()
    {
        const Json older = Json::parse(R"({"name": "Fader", "type": "CC", "trigger": 7, "pass_value": false})");
        const Json newer = Json::parse(R"({"name": "Jog", "type": "CC", "trigger": 16, "feedback": true,
                                            "relative": "binary_offset", "pass_velocity": true})");
        for (const Json &record : {older, newer}) {
            // The options are written into a copy that already holds them, so keys must be updated
            // in place. Comparing the dumped text also catches a change in key order.
            Json copy = record;
            write_controller_options(copy, read_controller_options(record));
            QCOMPARE(QByteArray::fromStdString(copy.dump()), QByteArray::fromStdString(record.dump()));
        }
        // Turns all three options on and then off again. They are appended after pass_value, in
        // the order feedback, relative, pass_velocity, and the default options must remove the
        // keys, not store false or an empty text.
        Json toggled = older;
        write_controller_options(toggled, ControllerOptions{true, RelativeMode::TwosComplement, true});
        QCOMPARE(QByteArray::fromStdString(toggled.dump()),
                 QByteArray(R"({"name":"Fader","type":"CC","trigger":7,"pass_value":false,"feedback":true,)"
                            R"("relative":"twos_complement","pass_velocity":true})"));
        write_controller_options(toggled, ControllerOptions{});
        QCOMPARE(QByteArray::fromStdString(toggled.dump()), QByteArray::fromStdString(older.dump()));
    }

    // An identity belongs to one loaded mapping, not to its content: three equal records read
    // twice give 6 different numbers, and make_mapping() adds a seventh. insert() reports false
    // for a number already in the set, which is how a repeat is caught.
    void identities_are_never_shared()
    {
        const Json profile = Json::parse(R"({"mappings": [{}, {}, {}]})");
        std::set<std::uint64_t> seen;
        for (int round = 0; round < 2; ++round) {
            for (const Mapping &mapping : mappings_from_profile(profile))
                QVERIFY(seen.insert(mapping.identity).second);
        }
        QVERIFY(seen.insert(make_mapping(Json::object()).identity).second);
    }

    // The script of 8192 characters cannot fit under the 4096-byte limit, so the save breaks off
    // partway. The old profile must keep its bytes, which rules out writing straight into it.
    void failed_save_leaves_the_old_file_whole()
    {
        TempHome home;
        QVERIFY(save_profile(default_profile()));
        const QByteArray before = read_bytes(PROFILE_PATH());
        Json profile = default_profile();
        profile["mappings"].push_back(Json{{"script", std::string(8192, 'x')}});
        LineCatcher lines;
        {
            // The inner block ends the limit right after the save, so the checks below and the
            // second save run under normal conditions.
            FileSizeLimit limit(4096);
            QVERIFY(!save_profile(profile));
        }
        QCOMPARE(read_bytes(PROFILE_PATH()), before);
        QCOMPARE(lines.starting_with(QStringLiteral("[Config] Error saving profile: ")).size(), 1);
        // The folder must hold the profile and nothing else, so a half-written temporary file has
        // to be removed when the save fails.
        QCOMPARE(QDir(home.path()).entryList(QDir::Files | QDir::Hidden), QStringList{".midi_app_profile.json"});
        QVERIFY(save_profile(profile));
        QCOMPARE(load_profile(), profile);
    }

    // A save that puts a new file in place of the old one could turn the link into an ordinary
    // file and reset the access rights. Both must survive: the new content lands in real.json and
    // the link stays a link.
    void save_keeps_permissions_and_follows_a_link()
    {
        TempHome home;
        const QString real = home.file(QStringLiteral("real.json"));
        write_bytes(real, "{}");
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // The link holds a relative name, which counts from the folder of the link and not from
        // the working directory, so the save has to resolve it that way.
        QVERIFY(QFile::link(QStringLiteral("real.json"), PROFILE_PATH()));
        QVERIFY(save_profile(default_profile()));
        QVERIFY(QFileInfo(PROFILE_PATH()).isSymLink());
        QCOMPARE(Json::parse(read_bytes(real).toStdString()), default_profile());
        struct stat status {};
        QCOMPARE(::stat(QFile::encodeName(real).constData(), &status), 0);
        // The mask drops the bits for the file type. Read and write for the owner plus read for
        // the group is 0600 + 0040 = 0640, as set above.
        QCOMPARE(status.st_mode & 0777, 0640u);
    }

    // HOME points to a folder that was not created. Saving does not create it: it returns false
    // and prints one error line. HOME is changed after the TempHome is made, because that sets up
    // the folder the name is built from.
    void save_into_missing_folder_fails()
    {
        TempHome home;
        qputenv("HOME", home.file(QStringLiteral("gone")).toUtf8());
        LineCatcher lines;
        QVERIFY(!save_profile(default_profile()));
        QCOMPARE(lines.starting_with(QStringLiteral("[Config] Error saving profile: ")).size(), 1);
    }
};

// Runs the slots in the order of their declaration. The generated moc file follows, since the
// class with Q_OBJECT lives in this source file.
QTEST_MAIN(TestConfig)
#include "tst_config.moc"
