// Test helpers: components that write what happens to them into one shared list, so
// a test can compare the exact order of hooks and routine steps across frames.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/component.h"
#include "engine/engine.h"
#include "tests/support/engine_driver.h"

namespace engine::testing {

using Events = std::vector<std::string>;

/// Records "<name>.start", "<name>.update", "<name>.destroy" (with the frame number
/// for updates when `withFrames` is set).
class Recorder : public Component {
  public:
    Recorder(Events& events, std::string name) : events_(events), name_(std::move(name)) {}
    void awake() override { events_.push_back(name_ + ".awake"); }
    void start() override { events_.push_back(name_ + ".start"); }
    void update() override { events_.push_back(name_ + ".update"); }
    void onDestroy() override { events_.push_back(name_ + ".destroy"); }
    const std::string& name() const { return name_; }

  protected:
    Events& events_;
    std::string name_;
};

/// Engine on a fake clock of half-second frames with a fixed seed.
struct FakeEngine : testing_support::FakeEngine {
    explicit FakeEngine(double step = 0.5) : testing_support::FakeEngine(step, 7) {}
};

}  // namespace engine::testing
