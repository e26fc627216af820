/*
 * Sends reports from short-lived threads through a Queue and checks what the fixture's receiver
 * gets. The sender is joined before the checks begin, so its posts are all waiting by then, and
 * the main thread handles them by pumping or by handleWaiting. Contents, order, the queue's count
 * of unhandled reports and the separate storage of the received text are covered in turn. The
 * parameterised suites run one body over several payloads, or over several fates of the sender's
 * string.
 */
#include <memory>
#include <string>
#include <thread>

#include "ThreadTestSupport.h"

namespace rungle_test {
namespace {

typedef BackgroundTest ReportTest;

struct ReportCase
{
    // Becomes the last part of the test's name, so it must be unique within the suite and free of
    // spaces and punctuation.
    const char* name;
    ThreadJob::ThreadCommand command;
    std::string text; // UTF-8
    int number;
};

class ReportPayloadTest : public ReportTest, public ::testing::WithParamInterface<ReportCase>
{
};

TEST_P(ReportPayloadTest, ArrivesIntactOnTheMainThreadAfterReportReturned)
{
    const ReportCase& sent = GetParam();
    Queue& queue = newQueue();

    // FromUTF8 decodes the bytes here and narrow encodes them again below, so an accented letter
    // such as C3 A9 has to survive the whole round trip.
    std::thread sender([&] { queue.Report(sent.command, wxString::FromUTF8(sent.text), sent.number); });
    sender.join();

    // Report has returned and its thread is gone: the report waits for the
    // main thread and was not handled on the way.
    EXPECT_EQ(receiver.posted(), 1u);
    EXPECT_TRUE(receiver.received().empty());

    ASSERT_TRUE(pumpUntil([this] { return !receiver.received().empty(); }));
    // Keeps pumping after the first arrival, so that a report delivered twice shows up in the size
    // check.
    pumpFor(50ms);
    ASSERT_EQ(receiver.received().size(), 1u);
    const ReportReceiver::Received& got = receiver.received()[0];
    EXPECT_EQ(got.type, wxEVT_THREAD);
    EXPECT_EQ(got.id, static_cast<int>(sent.command));
    EXPECT_EQ(narrow(got.text), sent.text);
    EXPECT_EQ(got.number, sent.number);
    EXPECT_TRUE(got.onMainThread);
}

INSTANTIATE_TEST_SUITE_P(
    Reports, ReportPayloadTest,
    ::testing::Values(
        ReportCase{"PairOfWords", ThreadJob::ID_THREAD_PAIR_COMPLETE, "cat dog", 4},
        ReportCase{"NoPath", ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS, "", 0},
        ReportCase{"LongLadder", ThreadJob::ID_THREAD_PATH_FROM_START_END_WORDS,
                   "yammering hammering hampering pampering papering capering catering cantering", 8},
        ReportCase{"TextBeyondAscii", ThreadJob::ID_THREAD_PAIR_COMPLETE, "caf\xC3\xA9 th\xC3\xA9", 2},
        ReportCase{"NegativeNumber", ThreadJob::ID_THREAD_NULL, "x", -7}),
    [](const ::testing::TestParamInfo<ReportCase>& info) { return std::string(info.param.name); });

TEST_F(ReportTest, ReportsOfOneThreadArriveInTheOrderSent)
{
    Queue& queue = newQueue();
    // A constant known at compile time, which lets the waiting lambda below use it without
    // capturing it.
    const int count = 200;
    std::thread sender([&] {
        for (int i = 0; i < count; ++i)
            queue.Report(ThreadJob::ID_THREAD_PAIR_COMPLETE, wxString::Format("report %d", i), i);
    });
    sender.join();

    ASSERT_TRUE(pumpUntil([this] { return receiver.received().size() >= count; }));
    for (int i = 0; i < count; ++i) {
        // The number and the text were both made from the same i, so a swapped pair of reports, or
        // a text attached to the wrong number, fails at its index.
        EXPECT_EQ(receiver.received()[i].number, i);
        EXPECT_EQ(receiver.received()[i].text, wxString::Format("report %d", i));
    }
}

// A report counts as unhandled from its posting until the receiver has
// handled it or thrown it away; one thrown away after its queue is gone
// still finds its count.
TEST_F(ReportTest, ReportsCountAsUnhandledUntilTheReceiverIsDoneWithThem)
{
    // Owned by the test itself instead of coming from newQueue, because it has to be destroyed
    // while reports are still waiting.
    auto queue = std::make_unique<Queue>(&receiver);
    std::thread sender([&] {
        for (int i = 0; i < 5; ++i)
            queue->Report(ThreadJob::ID_THREAD_PAIR_COMPLETE, "cat dog", 4);
    });
    sender.join();
    EXPECT_EQ(queue->unhandledReports(), 5);
    // Two of the five reports are handled, which leaves three in the receiver and three in the
    // queue's count.
    EXPECT_EQ(receiver.handleWaiting(2), 3u);
    EXPECT_EQ(queue->unhandledReports(), 3);
    queue.reset();
    // Destroys the last three reports with their queue already gone. No handler runs, so
    // received() stays at two.
    receiver.dropWaiting();
    EXPECT_EQ(receiver.received().size(), 2u);
}

// What the reporting thread does with its own string once Report returned.
enum class SenderString { KEPT, CHANGED, DESTROYED };

class ReportTextStorageTest : public ReportTest, public ::testing::WithParamInterface<SenderString>
{
};

TEST_P(ReportTextStorageTest, ReceivedTextHasStorageOfItsOwn)
{
    Queue& queue = newQueue();
    const wxString original = "yammering hammering hampering pampering papering";
    // Held by pointer so that the sending thread can end the string's life before the report is
    // handled.
    auto sent = std::make_unique<wxString>(original);
    // Kept only as an address to compare; it must not be read through, since the string may be
    // gone by then.
    const void* sentStorage = sent->wx_str();

    std::thread sender([&] {
        queue.Report(ThreadJob::ID_THREAD_PAIR_COMPLETE, *sent, 5);
        if (GetParam() == SenderString::CHANGED) {
            (*sent)[0] = 'X';
            sent->Replace("hammering", "HAMMERING");
        } else if (GetParam() == SenderString::DESTROYED) {
            sent.reset();
        }
    });
    // The join also makes it sound to look at sent from this thread afterwards, as the sender may
    // have changed or reset it.
    sender.join();

    ASSERT_TRUE(pumpUntil([this] { return !receiver.received().empty(); }));
    const ReportReceiver::Received& got = receiver.received()[0];
    EXPECT_EQ(got.text, original);
    EXPECT_NE(got.textStorage, sentStorage) << "the report shares the sender's text";
    // Null in the DESTROYED case. In the CHANGED case the edits may have moved the text, so its
    // present address is compared as well as the first one.
    if (sent) {
        EXPECT_NE(got.textStorage, static_cast<const void*>(sent->wx_str()));
    }
}

INSTANTIATE_TEST_SUITE_P(Sender, ReportTextStorageTest,
                         ::testing::Values(SenderString::KEPT, SenderString::CHANGED, SenderString::DESTROYED),
                         [](const ::testing::TestParamInfo<SenderString>& info) {
                             // There is no default, so a compiler can warn when a new enumerator
                             // lacks a name here.
                             switch (info.param) {
                             case SenderString::KEPT:
                                 return std::string("Kept");
                             case SenderString::CHANGED:
                                 return std::string("Changed");
                             case SenderString::DESTROYED:
                                 return std::string("Destroyed");
                             }
                             return std::string();
                         });

} // namespace
} // namespace rungle_test
