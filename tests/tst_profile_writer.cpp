#include "utils/profile_writer.h"

#include <QtTest>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

using namespace std::chrono_literals;

namespace {

// A disk that answers only when the test lets it, and fails the writes it is told to.
class SlowDisk {
public:
    bool save(const Json &profile, QString *error)
    {
        std::unique_lock<std::mutex> hold(mutex_);
        released_.wait(hold, [this] { return open_; });
        written_.push_back(profile["n"].get<int>());
        if (profile.value("fail", false)) {
            *error = QStringLiteral("No space left on device");
            return false;
        }
        return true;
    }
    void open()
    {
        {
            std::lock_guard<std::mutex> hold(mutex_);
            open_ = true;
        }
        released_.notify_all();
    }
    std::vector<int> written()
    {
        std::lock_guard<std::mutex> hold(mutex_);
        return written_;
    }

private:
    std::mutex mutex_;
    std::condition_variable released_;
    bool open_ = false;
    std::vector<int> written_;
};

struct Report {
    int n;
    QString error;
};

} // namespace

class TestProfileWriter : public QObject {
    Q_OBJECT

private slots:
    // A quick disk: the result is known when write() returns, as when saving was done in place.
    void quick_write_is_reported_before_returning()
    {
        SlowDisk disk;
        disk.open();
        std::vector<Report> reports;
        ProfileWriter writer([&](const Json &p, const QString &e) { reports.push_back({p["n"].get<int>(), e}); },
                             nullptr, [&](const Json &p, QString *e) { return disk.save(p, e); });
        writer.set_wait(10s);
        writer.write(Json{{"n", 1}});
        QCOMPARE(reports.size(), std::size_t(1));
        writer.write(Json{{"n", 2}, {"fail", true}});
        QCOMPARE(reports.size(), std::size_t(2));
        QCOMPARE(reports[1].n, 2);
        QCOMPARE(reports[1].error, QStringLiteral("No space left on device"));
    }

    // A disk that hangs holds nothing still: write() returns after its wait, the writes are
    // made in order once the disk answers, and each is reported once, on the event loop.
    void slow_write_is_reported_later_in_order()
    {
        SlowDisk disk;
        std::vector<Report> reports;
        ProfileWriter writer([&](const Json &p, const QString &e) { reports.push_back({p["n"].get<int>(), e}); },
                             nullptr, [&](const Json &p, QString *e) { return disk.save(p, e); });
        writer.set_wait(1ms);
        QElapsedTimer clock;
        clock.start();
        for (int n = 1; n <= 3; ++n)
            writer.write(Json{{"n", n}});
        QVERIFY(clock.elapsed() < 5000);
        QVERIFY(reports.empty());
        disk.open();
        QTRY_COMPARE(reports.size(), std::size_t(3));
        for (int n = 1; n <= 3; ++n)
            QCOMPARE(reports[static_cast<std::size_t>(n - 1)].n, n);
        QCoreApplication::processEvents();
        QCOMPARE(reports.size(), std::size_t(3));
        QCOMPARE(disk.written(), (std::vector<int>{1, 2, 3}));
    }

    // Quitting waits for what is on its way to the disk; nothing handed over is dropped.
    void finish_and_destruction_write_everything()
    {
        SlowDisk disk;
        std::vector<Report> reports;
        {
            ProfileWriter writer([&](const Json &p, const QString &e) { reports.push_back({p["n"].get<int>(), e}); },
                                 nullptr, [&](const Json &p, QString *e) { return disk.save(p, e); });
            writer.set_wait(0ms);
            writer.write(Json{{"n", 1}});
            QVERIFY(!writer.finish(20ms));
            disk.open();
            QVERIFY(writer.finish(10s));
            QCOMPARE(reports.size(), std::size_t(1));
            writer.write(Json{{"n", 2}});
        }
        QCOMPARE(disk.written(), (std::vector<int>{1, 2}));
    }
};

QTEST_GUILESS_MAIN(TestProfileWriter)
#include "tst_profile_writer.moc"
