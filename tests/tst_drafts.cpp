// Work the profile file lacks outlives every way the program can end, and the drafts
// file that keeps it is read and written as carefully as the profile.
#include "app/app_controller.h"
#include "app/drafts.h"
#include "app/global_quit_interceptor.h"
#include "app/quit_signal_notifier.h"
#include "support/fake_midi_system.h"
#include "support/fake_script_tools.h"
#include "support/modal_answerer.h"
#include "support/test_controller.h"
#include "support/test_support.h"
#include "utils/console.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>
#include <QtTest>

#include <csignal>
#include <memory>

#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace {

// Exit codes the test itself hands to QCoreApplication::exit(), so that the value exec() returns
// tells who ended the loop: 7 after a cancelled question, 99 when the 30-second limit ran out.
// Both must differ from 0, which the other endings are expected to give.
constexpr int STILL_RUNNING = 7;
constexpr int HUNG = 99;

const Json RECORD_A{{"name", "A"}, {"type", "NOTE ON"}, {"trigger", 1}, {"script", "beep"}};
const Json RECORD_B{{"name", "B"}, {"type", "NOTE ON"}, {"trigger", 2}, {"script", "beep"}};

// Replaces the whole content. The file is closed, and so flushed, when the local QFile goes out of
// scope, which lets callers read the path straight after the call.
void write_file(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// Gives an empty array for a missing or unreadable file as well as for an empty one, so callers
// can use isEmpty() to ask whether there is any content.
QByteArray read_file(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_profile(const Json &profile)
{
    write_file(PROFILE_PATH(), QByteArray::fromStdString(profile.dump(4)));
}

// Parses with exceptions turned off: broken or absent JSON gives a discarded value, which is not
// an object, so the result is an empty list instead of an exception.
QStringList stored_names()
{
    const Json profile = Json::parse(read_file(PROFILE_PATH()).toStdString(), nullptr, false);
    QStringList names;
    if (profile.is_object() && profile.contains("mappings"))
        for (const Json &record : profile["mappings"])
            names << record_text(record, "name");
    return names;
}

// Compares labels after removing '&', since Qt marks keyboard mnemonics that way. It returns right
// after the click because the click may end the box whose buttons the loop walks through.
void click(QMessageBox *box, const QString &text)
{
    for (QAbstractButton *button : box->buttons()) {
        if (button->text().remove(QLatin1Char('&')) == text) {
            button->click();
            return;
        }
    }
    QFAIL(qPrintable(QStringLiteral("no button %1").arg(text)));
}

} // namespace

class TestDrafts : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void unsaved_changes_outlive_a_quit_that_cannot_ask_data();
    void unsaved_changes_outlive_a_quit_that_cannot_ask();
    void restore_over_a_file_changed_since_adds_what_it_lacks();
    void drafts_file_is_guarded_data();
    void drafts_file_is_guarded();
    void drafts_file_is_owner_only_over_an_open_one();

private:
    // init() builds these anew before each row. The MIDI system is shared because a test may build
    // more than one controller on it, as the quit test does for its second start.
    std::unique_ptr<TempHome> home_;
    std::unique_ptr<FakeScriptTools> tools_;
    std::shared_ptr<FakeMidiSystem> midi_system_;
};

void TestDrafts::init()
{
    // An invalid QVariant removes the dynamic property. The application object outlives each row,
    // so a value left by an earlier quit would otherwise still be there in the next one.
    qApp->setProperty(ALLOW_QUIT_PROPERTY, QVariant());
    home_ = std::make_unique<TempHome>();
    tools_ = std::make_unique<FakeScriptTools>();
    midi_system_ = std::make_shared<FakeMidiSystem>();
}

void TestDrafts::cleanup()
{
    tools_.reset();
    home_.reset();
}

void TestDrafts::unsaved_changes_outlive_a_quit_that_cannot_ask_data()
{
    QTest::addColumn<QString>("ending");
    // What the drafts file holds when the process is killed at that moment.
    QTest::addColumn<bool>("kept");
    // What the file holds once the program has ended (or goes on) its own way.
    QTest::addColumn<bool>("kept_after");

    QTest::newRow("SIGHUP") << "SIGHUP" << true << true;
    // Nothing is really killed: the test reads the drafts file while the question is open, which
    // is what a kill at that moment would leave. Cancel then lets the program go on and the file
    // is gone again, hence true followed by false.
    QTest::newRow("SIGTERM, killed while asking") << "SIGTERM, killed" << true << false;
    QTest::newRow("SIGTERM, a second one while asking") << "SIGTERM twice" << true << true;
    QTest::newRow("SIGTERM, quit without saving") << "SIGTERM, discard" << true << false;
}

// A save that failed leaves the changes in the window only; a quit that cannot wait
// for an answer keeps them, and the next start offers them back with the reason.
void TestDrafts::unsaved_changes_outlive_a_quit_that_cannot_ask()
{
    QFETCH(QString, ending);
    QFETCH(bool, kept);
    QFETCH(bool, kept_after);

    write_profile(Json{{"mappings", Json::array({RECORD_A, RECORD_B})}});
    // Without write permission the save after the deletion fails, so mapping A is gone from the
    // window but still in the file.
    QVERIFY(QFile::setPermissions(PROFILE_PATH(), QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    QStringList printed;
    set_line_sink([&printed](const QString &line) { printed << line; });
    {
        // The enclosing block ends the first program's objects before the second start, so the
        // later controller can learn of the deletion from the files alone.
        auto controller = make_test_controller(midi_system_);
        controller->delete_mapping(0);
        QVERIFY(controller->has_unsaved_changes());
        QuitSignalNotifier quit_signals;
        connect(&quit_signals, &QuitSignalNotifier::quit_requested, controller.get(), &AppController::quit_on_signal);
        QByteArray while_asking;
        bool asked = false;
        QTimer watch;
        // The question runs its own event loop, in which this timer still fires, so the test can
        // look at the drafts file and answer while the question is open.
        connect(&watch, &QTimer::timeout, controller.get(), [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            // Cancelled: the program goes on; the test ends it once the question is gone.
            if (asked && !box && ending == "SIGTERM, killed")
                QCoreApplication::exit(STILL_RUNNING);
            if (asked || !box)
                return;
            // Set before acting, because a tick during the answer would otherwise act a second
            // time. The file is also read before the answer, since some answers remove it.
            asked = true;
            while_asking = read_file(DRAFTS_PATH());
            if (ending == "SIGTERM twice")
                std::raise(SIGTERM);
            else if (ending == "SIGTERM, discard")
                click(box, QStringLiteral("Quit Without Saving"));
            else
                box->button(QMessageBox::Cancel)->click();
        });
        watch.start(10);
        QTimer::singleShot(30000, controller.get(), [] { QCoreApplication::exit(HUNG); });
        // The zero timer raises the signal once exec() is running; an exit requested before the
        // loop has started would have no effect.
        QTimer::singleShot(0, controller.get(), [&] { std::raise(ending == "SIGHUP" ? SIGHUP : SIGTERM); });
        const int code = QCoreApplication::exec();
        QCOMPARE(code, ending == "SIGTERM, killed" ? STILL_RUNNING : 0);
        QCOMPARE(asked, ending != "SIGHUP");
        if (asked)
            QCOMPARE(!while_asking.isEmpty(), kept);
    }
    set_line_sink({});
    QCOMPARE(QFile::exists(DRAFTS_PATH()), kept_after);
    // Both names on every row: the profile could not be written, so the deletion of A is at most
    // in the drafts.
    QCOMPARE(stored_names(), (QStringList{"A", "B"}));
    if (!kept_after)
        return;
    QVERIFY(printed.filter(QStringLiteral("[Controller] Kept the unsaved mapping changes in ")).size() == 1);

    // The next start, with the file writable again.
    QVERIFY(QFile::setPermissions(PROFILE_PATH(), QFile::ReadOwner | QFile::WriteOwner));
    auto controller = make_test_controller(midi_system_);
    QString question;
    ModalAnswerer answerer([&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        question = box->text();
        click(box, QStringLiteral("Restore"));
    });
    controller->offer_drafts();
    QVERIFY(answerer.answered());
    QVERIFY2(question.startsWith(QStringLiteral("Korvane ended before its latest changes to the mappings were stored "
                                                "(the profile file could not be written: ")),
             qPrintable(question));
    QVERIFY2(question.contains(QStringLiteral("read-only")), qPrintable(question));
    QVERIFY(question.endsWith(QStringLiteral("Restore them?")));
    // Restoring repeats the deletion on the writable file, A and B becoming B, and uses up the
    // drafts file.
    QCOMPARE(stored_names(), QStringList{"B"});
    QVERIFY(!QFile::exists(DRAFTS_PATH()));
}

// A file changed by hand since the changes were kept is not overwritten by them.
void TestDrafts::restore_over_a_file_changed_since_adds_what_it_lacks()
{
    const Json record_c{{"name", "C"}, {"type", "NOTE ON"}, {"trigger", 3}, {"script", "beep"}};
    KeptWork work;
    // The kept work turned A, B into B, C: A was deleted and C added. The profile now holds A, B,
    // Later, which is not the base, so Restore adds just the missing C at the end; B is not
    // doubled and A is not deleted again.
    work.unsaved = Json{{"mappings", Json::array({RECORD_B, record_c})},
                        {"base", Json::array({RECORD_A, RECORD_B})},
                        {"reason", "the program ended before they were written"}};
    QVERIFY(save_drafts_file(work));
    write_profile(Json{{"mappings", Json::array({RECORD_A, RECORD_B, Json{{"name", "Later"}}})}});
    auto controller = make_test_controller(midi_system_);
    ModalAnswerer answerer([&](QWidget *modal) { click(qobject_cast<QMessageBox *>(modal), QStringLiteral("Restore")); });
    controller->offer_drafts();
    QVERIFY(answerer.answered());
    QCOMPARE(stored_names(), (QStringList{"A", "B", "Later", "C"}));
}

void TestDrafts::drafts_file_is_guarded_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("symbolic link to a file of the user's") << "link";
    QTest::newRow("dangling symbolic link") << "dangling link";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "dev zero";
    QTest::newRow("too large") << "huge";
    QTest::newRow("folder") << "folder";
}

// Whatever someone put at the drafts path: the start neither blocks nor eats memory,
// nothing is offered, and a quit that keeps drafts writes through no link and changes
// no mode; it says why it kept nothing.
void TestDrafts::drafts_file_is_guarded()
{
    QFETCH(QString, kind);
    const QString path = DRAFTS_PATH();
    const QString target = home_->file(QStringLiteral("target.txt"));
    const QByteArray target_bytes = "the user's own file\n";
    write_file(target, target_bytes);
    // Read permission for group and others is set on purpose: if the drafts code narrowed the mode
    // through the link, the check on these two bits below would show it.
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther));
    if (kind == "link")
        QVERIFY(QFile::link(target, path));
    else if (kind == "dangling link")
        QVERIFY(QFile::link(home_->file(QStringLiteral("made-by-the-link")), path));
    else if (kind == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    else if (kind == "dev zero")
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == "folder")
        QVERIFY(QDir().mkdir(path));
    else {
        // resize() sets the length, 200 times 1,048,576 or 209,715,200 bytes, without the test
        // having to write any data.
        QFile huge(path);
        QVERIFY(huge.open(QIODevice::WriteOnly) && huge.resize(qint64(200) << 20));
    }

    QStringList printed;
    set_line_sink([&printed](const QString &line) { printed << line; });
    write_profile(Json{{"mappings", Json::array({RECORD_A})}});
    auto controller = make_test_controller(midi_system_);
    // Closes whatever question appears, so that an unwanted one shows up as a failed check below
    // instead of waiting for an answer.
    ModalAnswerer answerer([](QWidget *modal) { modal->close(); });
    QElapsedTimer reading;
    // Opening a FIFO for reading normally waits for a writer, and /dev/zero has no end, so the
    // kind of file must be known before its content is read.
    reading.start();
    controller->offer_drafts();
    QVERIFY2(reading.elapsed() < 3000, "reading the drafts took seconds");
    QVERIFY(!answerer.answered());
    // Gives save_drafts() something to keep; in the "huge" row this new mapping is the one draft
    // that load_drafts_file() finds afterwards.
    controller->add_mapping();
    controller->save_drafts();
    set_line_sink({});

    QCOMPARE(read_file(target), target_bytes);
    QCOMPARE(QFileInfo(target).permissions() & (QFile::ReadOther | QFile::ReadGroup),
             QFile::ReadOther | QFile::ReadGroup);
    QVERIFY(!QFile::exists(home_->file(QStringLiteral("made-by-the-link"))));
    if (kind == "link" || kind == "dangling link" || kind == "dev zero")
        QVERIFY(QFileInfo(path).isSymLink());
    const QStringList refused = printed.filter(QStringLiteral("[Controller] Could not keep the unsaved work as drafts in "));
    if (kind == "huge") {
        // A regular file of ours, only too large to read: it is replaced.
        QVERIFY(printed.filter(QStringLiteral("[Controller] Could not read the drafts in")).size() == 1);
        QCOMPARE(load_drafts_file().drafts.size(), std::size_t(1));
    } else {
        // One message, not none and not one per attempt, tells the user that the work was not
        // kept.
        QCOMPARE(refused.size(), 1);
    }
}

// Drafts may hold secrets typed into scripts: the file is the owner's alone, also when
// an earlier one was readable by everyone.
void TestDrafts::drafts_file_is_owner_only_over_an_open_one()
{
    write_file(DRAFTS_PATH(), "{\"drafts\": []}");
    QVERIFY(QFile::setPermissions(DRAFTS_PATH(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther));
    write_profile(Json{{"mappings", Json::array({RECORD_A})}});
    auto controller = make_test_controller(midi_system_);
    controller->add_mapping();
    controller->save_drafts();
    // lstat() looks at the path itself and would not follow a link. The mask 07777 drops the file
    // type but keeps the set-id and sticky bits, so exactly 0600 is required, where the earlier
    // file had 0604.
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(DRAFTS_PATH()).constData(), &status), 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0600));
    QCOMPARE(status.st_uid, ::geteuid());
    QCOMPARE(load_drafts_file().drafts.size(), std::size_t(1));
}

QTEST_MAIN(TestDrafts)
#include "tst_drafts.moc"
