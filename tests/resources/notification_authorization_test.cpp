/*
 * Follows a notification authorization query from the request, through the system's answer on
 * another thread, to the callback on the main loop. The fake host holds the request until
 * CompleteAll answers it, and RunPending then plays the main loop, so each hop can be checked on
 * its own.
 */
#include <gtest/gtest.h>

#include <fake_host/fake_host.h>
#include <hUIModule/hui_resource.h>

#include <thread>
#include <vector>

namespace {

struct Answer {
    bool authorized;
    std::thread::id thread;
};

TEST(NotificationAuthorization, AnswerFromAnotherThreadArrivesOnTheMainLoop) {
    struct Case {
        int status;
        bool authorized;
    } cases[] = {{2, true}, {0, false}, {1, false}, {3, false}};
    for (const Case& c : cases) {
        fake_host::FakeHost host;
        std::vector<Answer> answers;
        HUIClientResource::QueryNotificationAuthorization(
            [&answers](bool authorized) { answers.push_back({authorized, std::this_thread::get_id()}); });
        ASSERT_EQ(host.Notifications().PendingCount(), 1u);

        // Joining before the check means the answer has certainly been given, so an empty vector
        // shows that the callback is waiting for the loop and not merely late.
        std::thread system([&c, &host] { host.Notifications().CompleteAll(c.status); });
        system.join();
        EXPECT_TRUE(answers.empty()) << "called before the main loop ran, status " << c.status;

        host.RunPending();
        ASSERT_EQ(answers.size(), 1u) << c.status;
        EXPECT_EQ(answers[0].authorized, c.authorized) << c.status;
        EXPECT_EQ(answers[0].thread, std::this_thread::get_id());
    }
}

TEST(NotificationAuthorization, EmptyCallbackAsksNothing) {
    fake_host::FakeHost host;
    HUIClientResource::QueryNotificationAuthorization({});
    EXPECT_EQ(host.Notifications().PendingCount(), 0u);
}

}  // namespace
