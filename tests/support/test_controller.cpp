/*
 * Builds an AppController with a factory that wires each engine it makes to the fake system and
 * discards what the engine prints.
 */
#include "test_controller.h"

#include "app/app_controller.h"
#include "engine/midi_engine.h"
#include "fake_midi_system.h"
#include "utils/profile_writer.h"

#include <QApplication>

using namespace std::chrono_literals;

std::unique_ptr<AppController> make_test_controller(const std::shared_ptr<FakeMidiSystem> &system)
{
    // The factory holds its own shared_ptr, so the fake system lives at least as long as the
    // factory does.
    auto controller = std::make_unique<AppController>(qApp, [system] {
        MidiEngineOptions options;
        options.service = system;
        options.input_factory = system->input_factory();
        options.output_factory = system->output_factory();
        options.print = [](const QString &) {};
        options.retry_delay = 1ms;
        options.backoff_slice = 1ms;
        options.poll_interval = 10ms;
        return std::make_unique<MIDIEngine>(options);
    });
    // The result handler is dropped too, so a test must not wait for a script's result.
    controller->run_script_async = [](const QString &, std::uint64_t, const ScriptResultHandler &) {};
    // Saves are reported before the action returns, however slow the test machine's disk.
    controller->profile_writer->set_wait(30s);
    return controller;
}
