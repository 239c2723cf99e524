/*
 * Checks that one object per type holds a process-wide slot across scene loads, frames and whole
 * engines. A component claims the slot in awake: the first claim wins and makes the component
 * persistent, while a refused copy is either destroyed or, if it asks for that, kept running
 * unregistered. The slot outlives any engine, so each test has to leave it empty, by tearing its
 * engine down or by unregistering. The last test drives the slot directly, without components.
 */
#include <gtest/gtest.h>

#include "event_log.h"

namespace engine {
namespace {

using testing::FakeEngine;

/// A process-wide object, as the server's main component is.
class Registry : public Component, public SingleInstance<Registry> {
  public:
    explicit Registry(int& destroyed) : destroyed_(destroyed) {}
    void awake() override {
        // With the default policy a refused copy is already marked destroyed when this returns.
        // The early return below keeps the set-up from running on it, so its state stays 0.
        claimed = claimInstance(this);
        if (!claimed)
            return;
        state = 1;
    }
    void onDestroy() override { ++destroyed_; }
    bool claimed = false;
    int state = 0;

  private:
    int& destroyed_;
};

class SingleInstanceRule : public ::testing::Test {
  protected:
    SingleInstanceRule() {
        fake->engine.registerScene("main",
                                   [this](Scene& scene) { scene.add<Registry>(destroyedCount); });
    }
    // Declared before the engine so that it outlives it: onDestroy still counts through a
    // reference while the engine is being deleted.
    int destroyedCount = 0;
    // Held by pointer so that a test can delete the whole engine midway and look at the slot
    // afterwards.
    std::unique_ptr<FakeEngine> fake = std::make_unique<FakeEngine>();
};

TEST_F(SingleInstanceRule, SecondCopyRemovesItselfAndTheFirstKeepsItsState) {
    fake->engine.loadScene("main");
    Registry* first = Registry::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->persistent());
    // A value that awake never sets, so finding 42 after the second load proves the first object
    // was neither replaced nor set up again.
    first->state = 42;
    fake->engine.frame();

    fake->engine.loadScene("main");  // the builder makes a second copy
    EXPECT_EQ(Registry::Instance(), first);
    EXPECT_EQ(first->state, 42);
    EXPECT_EQ(destroyedCount, 1);  // the copy, removed with the load
    EXPECT_EQ(fake->engine.persistentScene().size(), 1u);
    EXPECT_EQ(fake->engine.activeScene().size(), 0u);
    EXPECT_EQ(fake->engine.find<Registry>(), first);
}

TEST_F(SingleInstanceRule, CopyAddedDuringAFrameIsGoneByItsEnd) {
    fake->engine.loadScene("main");
    Registry* first = Registry::Instance();
    // The refused copy is only marked here and stays readable until the next frame deletes it, so
    // it is inspected before frame() and not after.
    Registry& copy = fake->engine.activeScene().add<Registry>(destroyedCount);
    EXPECT_FALSE(copy.claimed);
    EXPECT_TRUE(copy.destroyed());
    EXPECT_EQ(fake->engine.find<Registry>(), first);
    fake->engine.frame();
    EXPECT_EQ(destroyedCount, 1);
    EXPECT_EQ(fake->engine.activeScene().size(), 0u);
    EXPECT_EQ(Registry::Instance(), first);
}

TEST_F(SingleInstanceRule, InstanceIsClearedWhenItIsDeletedSoANewEngineCanClaimIt) {
    fake->engine.loadScene("main");
    ASSERT_NE(Registry::Instance(), nullptr);
    // Deletes the engine without calling destroy() on the instance. The slot must still be
    // cleared, or it would point at a deleted object and refuse the next engine's component.
    fake.reset();
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(destroyedCount, 1);

    FakeEngine next;
    Registry& again = next.engine.activeScene().add<Registry>(destroyedCount);
    EXPECT_TRUE(again.claimed);
    EXPECT_EQ(Registry::Instance(), &again);
}

TEST_F(SingleInstanceRule, DestroyingTheInstanceClearsItAtTheEndOfTheFrame) {
    fake->engine.loadScene("main");
    Registry::Instance()->destroy();
    fake->engine.frame();
    EXPECT_EQ(Registry::Instance(), nullptr);
    EXPECT_EQ(destroyedCount, 1);
}

/// A process-wide object whose later copies keep running without the slot, as the
/// player client's connection does when its scene loads again.
class Tolerant : public Component, public SingleInstance<Tolerant> {
  public:
    void awake() override { claimed = claimInstance(this, SecondCopy::StaysUnregistered); }
    void onDestroy() override {
        // A copy that stayed unregistered runs this hook too, and must not give up a slot that
        // another object holds.
        if (holdsInstance())
            releaseInstance();
    }
    bool claimed = false;
};

TEST(SingleInstanceCopy, SecondCopyThatStaysRunsUnregisteredAndTheSlotFreesOnDestroy) {
    FakeEngine fake;
    Tolerant& first = fake.engine.activeScene().add<Tolerant>();
    Tolerant& second = fake.engine.activeScene().add<Tolerant>();
    EXPECT_TRUE(first.claimed);
    EXPECT_FALSE(second.claimed);
    EXPECT_FALSE(second.destroyed());
    // Only the holder is made persistent; an unregistered copy stays in the scene that built it.
    EXPECT_FALSE(second.persistent());
    EXPECT_EQ(Tolerant::Instance(), &first);

    fake.engine.frame();
    first.destroy();
    fake.engine.frame();  // onDestroy gives the slot up before the object is deleted
    EXPECT_EQ(Tolerant::Instance(), nullptr);
    Tolerant& third = fake.engine.activeScene().add<Tolerant>();
    EXPECT_TRUE(third.claimed);
    EXPECT_EQ(Tolerant::Instance(), &third);
}

TEST(InstanceSlot, RegisterRefusesAnotherAndCountsEachNewHolder) {
    // A type local to this test gets a slot of its own, which no component can have claimed.
    struct Manager {};
    Manager a;
    Manager b;
    using Slot = InstanceSlot<Manager>;
    // Generations are compared with this starting value: registering a makes it before + 1, the
    // repeat and the refusal leave it there, and b makes it before + 2.
    const std::uint64_t before = Slot::Generation();
    EXPECT_TRUE(Slot::Register(&a));
    EXPECT_TRUE(Slot::Register(&a));  // the holder again: no new generation
    EXPECT_FALSE(Slot::Register(&b));
    EXPECT_EQ(Slot::Instance(), &a);
    EXPECT_EQ(Slot::Generation(), before + 1);
    Slot::Unregister(&b);  // not the holder: nothing changes
    EXPECT_EQ(Slot::Instance(), &a);
    Slot::Unregister(&a);
    EXPECT_EQ(Slot::Instance(), nullptr);
    EXPECT_TRUE(Slot::Register(&b));
    EXPECT_EQ(Slot::Generation(), before + 2);
    // Both objects are locals, so the slot must not keep pointing at one after the test returns.
    Slot::Unregister(&b);
}

}  // namespace
}  // namespace engine
