// What the window shows and does when the profile cannot be read or written.
#include "app/app_controller.h"
#include "app/global_quit_interceptor.h"
#include "support/fake_midi_system.h"
#include "support/fake_script_tools.h"
#include "support/modal_answerer.h"
#include "support/test_controller.h"
#include "support/test_support.h"
#include "ui/main_window.h"
#include "ui/profile_banner.h"
#include "utils/console.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QMutexLocker>
#include <QPushButton>
#include <QtTest>

#include <memory>

namespace {

// A file that is missing or can't be opened gives empty bytes, the same as an empty file.
QByteArray profile_bytes()
{
    QFile file(PROFILE_PATH());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void write_bytes(const QByteArray &bytes)
{
    QFile file(PROFILE_PATH());
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The destructor flushes and closes the file when the function returns, so a controller made
    // or reloaded next finds all the bytes.
    file.write(bytes);
}

// Reads the file and not the controller's list, so a test sees what was really saved. File order
// is kept, and the comparisons rely on it.
QStringList names_on_disk()
{
    QStringList names;
    for (const Mapping &mapping : mappings_from_profile(Json::parse(profile_bytes().toStdString())))
        names << record_text(mapping.record, "name");
    return names;
}

// A mapping made in this session, as an editor's save would add it.
void add_mapping_named(AppController &controller, const char *name)
{
    {
        // The list is changed and announced under one hold of the lock, which the inner block
        // releases before save_and_refresh() runs.
        QMutexLocker lock(&controller._dispatch_lock);
        controller.mappings.push_back(make_mapping(Json{{"name", name}, {"type", "NOTE ON"}, {"trigger", 40}}));
        controller.mappings_changed();
    }
    controller.save_and_refresh();
}

// The comma after the only mapping makes this invalid JSON. The mended text in the reload test
// differs by that comma alone.
const QByteArray BROKEN = R"({"mappings": [{"name": "Kick", "trigger": 36},]})";

} // namespace

// Each test puts the profile in place before it makes a controller, because the profile has been
// read by the time make_test_controller() returns. From then on it compares three things: the
// bytes on disk, the banner and the unsaved label.
class ProfileWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<TempHome> home_;
    std::unique_ptr<FakeScriptTools> tools_;
    std::shared_ptr<FakeMidiSystem> midi_system_;

private slots:
    void init()
    {
        // The home comes first and goes last in cleanup(), so the profile and its copies have a
        // fresh directory for the whole of each test, and for each data row.
        home_ = std::make_unique<TempHome>();
        tools_ = std::make_unique<FakeScriptTools>();
        midi_system_ = std::make_shared<FakeMidiSystem>();
        set_line_sink([](const QString &) {});
    }

    void cleanup()
    {
        set_line_sink({});
        tools_.reset();
        home_.reset();
    }

    void unreadable_profile_is_shown_and_never_written_over()
    {
        write_bytes(BROKEN);
        auto controller = make_test_controller(midi_system_);
        ProfileBanner *banner = controller->window->profile_banner;
        QVERIFY(banner->isVisibleTo(controller->window));
        QVERIFY2(banner->message->text().contains(QStringLiteral("could not be read")), qPrintable(banner->message->text()));
        // QDir leaves out names that start with a dot unless Hidden is given.
        const QStringList copies = QDir(home_->path()).entryList({QStringLiteral("*.broken-*")}, QDir::Files | QDir::Hidden);
        QCOMPARE(copies.size(), 1);
        QVERIFY(banner->message->text().contains(home_->file(copies[0])));
        QVERIFY(banner->reload_btn->isVisibleTo(banner));
        QVERIFY(banner->start_new_btn->isVisibleTo(banner));

        add_mapping_named(*controller, "Made here");
        // The save was attempted with a new mapping in memory, yet the broken file must stay the
        // same byte for byte.
        QCOMPARE(profile_bytes(), BROKEN);
        QVERIFY(controller->window->unsaved_label->isVisibleTo(controller->window));
        QVERIFY(controller->has_unsaved_changes());

        // Reload once the user has mended the file: its mappings first, then the one made here.
        write_bytes(R"({"mappings": [{"name": "Kick", "trigger": 36}]})");
        banner->reload_btn->click();
        // The click alone has to merge and save: nothing else writes between it and this check.
        QCOMPARE(names_on_disk(), (QStringList{QStringLiteral("Kick"), QStringLiteral("Made here")}));
        QVERIFY(!controller->has_unsaved_changes());
        QVERIFY(!controller->window->unsaved_label->isVisibleTo(controller->window));
    }

    void start_new_profile_keeps_the_old_file_as_a_copy()
    {
        write_bytes(BROKEN);
        auto controller = make_test_controller(midi_system_);
        add_mapping_named(*controller, "Made here");
        controller->window->profile_banner->start_new_btn->click();
        // Kick is absent because the broken text could not be parsed; it survives only in the
        // copy.
        QCOMPARE(names_on_disk(), QStringList{QStringLiteral("Made here")});
        const QStringList copies = QDir(home_->path()).entryList({QStringLiteral("*.broken-*")}, QDir::Files | QDir::Hidden);
        // Loading already made one copy, so starting anew must not leave a second.
        QCOMPARE(copies.size(), 1);
        QFile copy(home_->file(copies[0]));
        QVERIFY(copy.open(QIODevice::ReadOnly));
        QCOMPARE(copy.readAll(), BROKEN);
        QVERIFY(!controller->has_unsaved_changes());
    }

    void failed_save_is_shown_and_the_next_save_writes_everything()
    {
        write_bytes(R"({"mappings": [{"name": "Kick", "trigger": 36}]})");
        // Still readable, so loading succeeds and the banner stays hidden until the first save
        // fails.
        QVERIFY(QFile::setPermissions(PROFILE_PATH(), QFile::ReadOwner));
        auto controller = make_test_controller(midi_system_);
        ProfileBanner *banner = controller->window->profile_banner;
        QVERIFY(!banner->isVisibleTo(controller->window));

        add_mapping_named(*controller, "First");
        add_mapping_named(*controller, "Second");
        QVERIFY(banner->isVisibleTo(controller->window));
        QVERIFY2(banner->message->text().contains(QStringLiteral("read-only")), qPrintable(banner->message->text()));
        QVERIFY(banner->retry_btn->isVisibleTo(banner));
        QVERIFY(controller->window->unsaved_label->isVisibleTo(controller->window));
        QCOMPARE(names_on_disk(), QStringList{QStringLiteral("Kick")});

        QVERIFY(QFile::setPermissions(PROFILE_PATH(), QFile::ReadOwner | QFile::WriteOwner));
        banner->retry_btn->click();
        // One retry writes the whole current list, so both mappings whose saves failed arrive in
        // the order they were added.
        QCOMPARE(names_on_disk(), (QStringList{QStringLiteral("Kick"), QStringLiteral("First"), QStringLiteral("Second")}));
        QVERIFY(!banner->isVisibleTo(controller->window));
        QVERIFY(!controller->window->unsaved_label->isVisibleTo(controller->window));
    }

    void quitting_with_unsaved_changes_asks_data()
    {
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("quits");
        QTest::newRow("cancel") << int(QMessageBox::Cancel) << false;
        // The file is still read-only when Save is chosen, so the second attempt fails too and the
        // program must stay open.
        QTest::newRow("save again, still failing") << int(QMessageBox::Save) << false;
        QTest::newRow("quit without saving") << int(QMessageBox::Discard) << true;
    }

    void quitting_with_unsaved_changes_asks()
    {
        QFETCH(int, answer);
        QFETCH(bool, quits);
        // The property sits on the application object, which outlives each row, so an earlier
        // row's permission to quit must be cleared.
        qApp->setProperty(ALLOW_QUIT_PROPERTY, false);
        write_bytes(R"({"mappings": []})");
        QVERIFY(QFile::setPermissions(PROFILE_PATH(), QFile::ReadOwner));
        auto controller = make_test_controller(midi_system_);
        add_mapping_named(*controller, "Unsaved");

        // The interceptor holds the quit back for the question, as it does for open editors.
        GlobalQuitInterceptor interceptor(controller.get());
        QEvent quit(QEvent::Quit);
        // True means the event is swallowed. The filter is called directly, so no real quit event
        // has to be posted.
        QVERIFY(interceptor.eventFilter(qApp, &quit));

        QString asked;
        // Set up before request_quit(), which does not return until the box is answered.
        ModalAnswerer answerer([&](QWidget *modal) {
            auto *box = qobject_cast<QMessageBox *>(modal);
            QVERIFY(box);
            // Title and text are joined so that one string proves both, as in "Unsaved Changes|"
            // followed by text with "read-only" in it.
            asked = box->windowTitle() + QLatin1Char('|') + box->informativeText();
            box->button(QMessageBox::StandardButton(answer))->click();
        });
        controller->request_quit();
        QVERIFY(answerer.answered());
        QVERIFY2(asked.startsWith(QStringLiteral("Unsaved Changes|")) && asked.contains(QStringLiteral("read-only")),
                 qPrintable(asked));
        QCOMPARE(quit_allowed(), quits);
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(ProfileWindowTest)
#include "tst_profile_window.moc"
