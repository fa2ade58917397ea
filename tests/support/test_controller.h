#pragma once

#include <memory>

class AppController;
class FakeMidiSystem;

// A controller over a fake MIDI system, with engine waits short enough for tests. Its
// scripts never run: test runs are dropped.
std::unique_ptr<AppController> make_test_controller(const std::shared_ptr<FakeMidiSystem> &system);
