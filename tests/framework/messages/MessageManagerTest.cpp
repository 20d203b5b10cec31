/*
 * Checks how messages reach their handlers: in what order, and what happens when a handler sends,
 * registers, unregisters, dies or throws in the middle of a dispatch. Listeners append their
 * letter to a shared trace and then run an optional action, so the trace spells out the exact
 * order of calls. The fixture registers a, b and c, and leaves d for the tests that need a
 * newcomer.
 */
#include "framework/messages/MessageManager.h"

#include "engine/storage/Preferences.h"
#include "support/EngineTest.h"

namespace pindra::tests {
namespace {

struct Ping {
    int depth = 0;
};

struct Listener : Trackable, IMessageHandler<Ping> {
    Listener(std::string& trace, char name) : trace(trace), name(name) {}

    void Handle(const Ping& ping) override {
        // The letter is written before the action runs, so a listener that sends or throws has
        // already left its mark.
        trace += name;
        if (then)
            then(ping);
    }

    std::string& trace;
    char name;
    std::function<void(const Ping&)> then;
};

struct MessageBusTest : EngineTest {
    MessageBusTest() {
        for (Listener* listener : {&a, &b, &c})
            RegisterHandler<Ping>(*listener);
    }

    std::string Send() {
        DispatchMessage(Ping{});
        // Empties the trace for the next call. If a handler throws, this line is not reached and
        // the trace keeps what was written.
        return std::exchange(trace, {});
    }

    std::string trace;
    Listener a{trace, 'a'}, b{trace, 'b'}, c{trace, 'c'}, d{trace, 'd'};
};

TEST_F(MessageBusTest, ANestedMessageIsDeliveredDepthFirst) {
    b.then = [](const Ping& ping) {
        // Only the outer message, of depth 0, sends another. Without this check the handler would
        // send without end.
        if (ping.depth == 0)
            DispatchMessage(Ping{1});
    };
    // The outer message gives "ab", the nested one runs whole as "abc", and only then does the
    // outer one reach "c".
    EXPECT_EQ(Send(), "ababcc");
}

TEST_F(MessageBusTest, ChangesDuringADispatchCountFromTheNextOne) {
    a.then = [&](const Ping&) {
        UnRegisterHandler<Ping>(a);
        UnRegisterHandler<Ping>(c);
        RegisterHandler<Ping>(d);
    };
    // The running dispatch still calls c, already unregistered, and does not call d yet.
    EXPECT_EQ(Send(), "abc");
    EXPECT_EQ(Send(), "bd");
}

TEST_F(MessageBusTest, UnregisteringTakesBackOnlyTheLastRegistration) {
    RegisterHandler<Ping>(a);
    EXPECT_EQ(Send(), "abca");
    UnRegisterHandler<Ping>(a);
    // Unregistering a listener that was never registered does nothing.
    UnRegisterHandler<Ping>(d);
    // Had the first registration of a been removed instead, the order would be "bca".
    EXPECT_EQ(Send(), "abc");
}

TEST_F(MessageBusTest, AHandlerDestroyedDuringTheDispatchIsNotCalled) {
    auto doomed = std::make_unique<Listener>(trace, 'x');
    RegisterHandler<Ping>(*doomed);
    RegisterHandler<Ping>(*doomed, [&](const Ping&) { trace += 'y'; });
    EXPECT_EQ(Send(), "abcxy");
    a.then = [&](const Ping&) { doomed.reset(); };
    // Unlike unregistering, destruction takes effect at once, and it silences both the object's
    // own handler and the callback registered on its behalf.
    EXPECT_EQ(Send(), "abc");
}

TEST_F(MessageBusTest, AFailingHandlerEndsTheDispatchAndReachesTheSender) {
    b.then = [](const Ping&) { throw std::runtime_error("trouble"); };
    EXPECT_THROW(Send(), std::runtime_error);
    EXPECT_EQ(trace, "ab");
}

// A kill never keeps what one handler saved of an event and loses what another did, and the reports wait for both.
TEST_F(MessageBusTest, WhatTheHandlersOfOneMessageWriteIsSavedInOneWrite) {
    std::vector<std::vector<std::string>> writes;
    const Subscription watch = Preferences::Flushed().Subscribe([&](const auto& keys) { writes.push_back(keys); });
    std::vector<std::vector<std::string>> savedWhenReported;
    a.then = [&](const Ping&) {
        Preferences::SetInt("level", 2);
        // Flushing inside a dispatch does not write yet. Otherwise "level" would be saved alone,
        // before c has set "streak".
        Preferences::Flush();
        Preferences::AfterSaved([&] { savedWhenReported = writes; });
    };
    c.then = [](const Ping&) {
        Preferences::SetInt("streak", 1);
        Preferences::Flush();
    };
    EXPECT_EQ(Send(), "abc");
    EXPECT_THAT(writes, ElementsAre(ElementsAre("level", "streak")));
    EXPECT_EQ(savedWhenReported, writes);
}

} // namespace
} // namespace pindra::tests
