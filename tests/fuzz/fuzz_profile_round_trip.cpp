// Any bytes as the profile file: loading never crashes, and what the program saves
// reads back as the same profile, byte for byte on the next save. The loaded mappings
// also go through the trigger dispatch, as hand-edited records would.
#include "app/trigger_dispatch.h"
#include "utils/config.h"
#include "utils/console.h"

#include <QByteArray>
#include <QDir>
#include <QFile>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void fail(const char *what)
{
    std::fprintf(stderr, "profile round trip: %s\n", what);
    std::abort();
}

// JSON has no infinity: a number too large to read comes back from a save as null.
Json finite_form(const Json &value)
{
    if (value.is_number_float() && !std::isfinite(value.get<double>()))
        return nullptr;
    if (value.is_object()) {
        Json object = Json::object();
        for (auto item = value.begin(); item != value.end(); ++item)
            object[item.key()] = finite_form(item.value());
        return object;
    }
    if (value.is_array()) {
        Json array = Json::array();
        for (const Json &item : value)
            array.push_back(finite_form(item));
        return array;
    }
    return value;
}

QByteArray read_all(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("the saved profile cannot be read");
    return file.readAll();
}

void write_all(const QString &path, const std::uint8_t *data, std::size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) != static_cast<qint64>(size))
        fail("the input cannot be written as the profile");
}

void remove_broken_copies()
{
    QDir home = QDir::home();
    for (const QString &name : home.entryList({QStringLiteral(".midi_app_profile.json.broken-*")},
                                              QDir::Files | QDir::Hidden))
        home.remove(name);
}

// Every message kind at every trigger a mapping names, on a device no lock names.
void dispatch_over(const MappingList &mappings)
{
    TriggerDispatch dispatch;
    dispatch.run_script_async = [](const QString &, std::uint64_t, const ScriptResultHandler &) {};
    dispatch.run_script_with_value = [](const QString &, int) { return ScriptResult{}; };
    dispatch.mappings = mappings;
    dispatch.mappings_changed();
    for (const Mapping &mapping : mappings) {
        const int note = record_int(mapping.record, "trigger").value_or(0);
        for (const int status : {144, 128, 176, 159, 191})
            dispatch.handle_midi_input(status, note, 64, QStringLiteral("12:00:00"), record_text(mapping.record, "device"));
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Memory-backed when there is such a folder: every save ends in a flush to disk.
    static QByteArray home = QByteArray(QDir(QStringLiteral("/dev/shm")).exists() ? "/dev/shm" : "/tmp")
        + "/korvane-fuzz-home-XXXXXX";
    if (!::mkdtemp(home.data()) || ::setenv("HOME", home.constData(), 1) != 0)
        fail("no temporary home");
    std::atexit([] { QDir(QString::fromLocal8Bit(home)).removeRecursively(); });
    set_line_sink([](const QString &) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QString path = PROFILE_PATH();
    write_all(path, data, size);
    const Json first = load_profile();
    remove_broken_copies();
    if (!first.is_object())
        fail("the loaded profile is not an object");

    if (!save_profile(first))
        fail("a loaded profile could not be saved");
    const QByteArray saved = read_all(path);
    const Json second = load_profile();
    remove_broken_copies();
    if (second != finite_form(first))
        fail("the saved profile reads back differently");
    if (!save_profile(second) || read_all(path) != saved)
        fail("saving the same profile twice gives different files");

    const MappingList mappings = mappings_from_profile(second);
    const auto stored = second.find("mappings");
    if (stored != second.end() && stored->is_array() && mappings_to_json(mappings) != *stored)
        fail("the mapping list does not give back the stored mappings");
    dispatch_over(mappings);
    return 0;
}
