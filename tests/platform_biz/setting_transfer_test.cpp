/*
 * Tests how setting messages travel between observers that may belong to different processes.
 * Sending only queues a message; RunPending then delivers it to the observers interested in its
 * type. A sender does not hear its own message, and neither do other observers of the same process
 * when processes are named. Messages sent by the library are logged, while injected ones are
 * delivered without being logged.
 */
#include <gmock/gmock.h>

#include <vekbiz/setting_transfer.h>

#include "clean_state.h"

namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
namespace ft = vekbiz_fake::transfer;

class Listener : public hstref::ISettingTransferObserver {
public:
    explicit Listener(std::set<unsigned int> types) : types_(std::move(types)) {}
    bool InterestedIn(hstref::MessageType type) override { return types_.count(type) > 0; }
    void OnTransferSettingUpdated(hpref::hPolicyScene scene, unsigned int type,
                                  const Vek::CStringT<char>& payload) override {
        // Recorded as scene/type:payload, so scene 2 and type 5 with the payload {"on":true}
        // become 2/5:{"on":true}.
        got.push_back(std::to_string(scene) + "/" + std::to_string(type) + ":" + payload.str());
        if (onMessage) onMessage();
    }
    std::vector<std::string> got;
    std::function<void()> onMessage;

private:
    std::set<unsigned int> types_;
};

class SettingTransferTest : public CleanState {
protected:
    // Stores the shared pointer in the fixture so that the returned reference stays valid after
    // the call.
    hstref::ISettingTransfer& Transfer() {
        transfer_ = hstref::GetSettingTransfer();
        EXPECT_TRUE(transfer_);
        return *transfer_;
    }

private:
    std::shared_ptr<hstref::ISettingTransfer> transfer_;
};

TEST_F(SettingTransferTest, DeliveredLaterToInterestedObserversButNotTheSender) {
    // The sender also wants type 5, so its empty list proves that it was skipped as the sender and
    // not for lack of interest.
    Listener sender({5}), wantsFive({5}), wantsSix({6});
    Transfer().AddObserver(&sender);
    Transfer().AddObserver(&wantsFive);
    Transfer().AddObserver(&wantsFive);  // kept once
    Transfer().AddObserver(&wantsSix);
    EXPECT_NE(Transfer().IsObserverRegistered(&wantsFive), 0);

    hstref::NotifySettingUpdate(2, 5, Vek::CStringT<char>(R"({"on":true})"), &sender);
    EXPECT_THAT(wantsFive.got, IsEmpty()) << "delivered inside the send";
    ASSERT_EQ(ft::SentMessages().size(), 1u);
    EXPECT_EQ(ft::SentMessages()[0].payload, R"({"on":true})");
    EXPECT_EQ(ft::SentMessages()[0].sender, &sender);

    RunPending();
    EXPECT_THAT(wantsFive.got, ElementsAre(R"(2/5:{"on":true})"));
    EXPECT_THAT(wantsSix.got, IsEmpty());
    EXPECT_THAT(sender.got, IsEmpty());
}

TEST_F(SettingTransferTest, RemovedBeforeDeliveryReceivesNothing) {
    Listener first({1}), second({1});
    Transfer().AddObserver(&first);
    Transfer().AddObserver(&second);
    // Removes the second observer while the message is being delivered, so it must be checked
    // again before its turn.
    first.onMessage = [&] { Transfer().RemoveObserver(&second); };

    ft::InjectMessage(0, 1, "a");
    RunPending();
    EXPECT_THAT(first.got, ElementsAre("0/1:a"));
    EXPECT_THAT(second.got, IsEmpty());
    EXPECT_EQ(Transfer().IsObserverRegistered(&second), 0);
    EXPECT_THAT(ft::SentMessages(), IsEmpty()) << "injected messages are not the library's";
}

TEST_F(SettingTransferTest, MessageFromAProcessReachesOnlyOtherProcesses) {
    Listener mainApp({3}), meetingA({3}), meetingB({3});
    // An observer belongs to the process that is current when it is added, so the name has to be
    // set before each AddObserver.
    ft::SetCurrentProcess("main");
    Transfer().AddObserver(&mainApp);
    ft::SetCurrentProcess("meeting");
    Transfer().AddObserver(&meetingA);
    Transfer().AddObserver(&meetingB);
    EXPECT_EQ(ft::ProcessOf(&mainApp), "main");

    // The sender's process counts, whatever the current process is.
    ft::SetCurrentProcess("main");
    hstref::NotifySettingUpdate(0, 3, Vek::CStringT<char>("from meeting"), &meetingA);
    // No registered sender: the current process sends.
    hstref::NotifySettingUpdate(0, 3, Vek::CStringT<char>("from main"), nullptr);
    RunPending();

    // Each message skips its whole process: meetingB misses "from meeting" although meetingA sent
    // it, and mainApp misses "from main".
    EXPECT_THAT(mainApp.got, ElementsAre("0/3:from meeting"));
    EXPECT_THAT(meetingA.got, ElementsAre("0/3:from main"));
    EXPECT_THAT(meetingB.got, ElementsAre("0/3:from main"));
    EXPECT_EQ(ft::SentMessages()[0].process, "meeting");
    EXPECT_EQ(ft::SentMessages()[1].process, "main");
}

TEST_F(SettingTransferTest, SwitchedOffAndResetDropsPendingMessages) {
    Listener listener({1});
    Transfer().AddObserver(&listener);
    ft::InjectMessage(0, 1, "stale");
    // Clears the queue as well as the observers, so the message injected before it reaches nobody.
    ft::Reset();
    RunPending();
    EXPECT_THAT(listener.got, IsEmpty());

    ft::SetAvailable(false);
    EXPECT_FALSE(hstref::GetSettingTransfer());
}

}  // namespace
