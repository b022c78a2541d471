#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "CThreadExecution.h"
#include "ConditionWait.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

TEST(ThreadExecutionTest, ExecuteNeedsARunningWorker)
{
    CThreadExecution execution;
    EXPECT_FALSE(execution.IsInitialized());
    EXPECT_EQ(execution.Execute([] { return CResult(EResult_OK); }).GetResultCode(), EResult_NeedToInitialize);

    EXPECT_EQ(execution.Initialize().GetResultCode(), EResult_OK);
    EXPECT_TRUE(execution.IsInitialized());
    EXPECT_EQ(execution.Initialize().GetResultCode(), EResult_OK); // a second start does nothing
    EXPECT_EQ(execution.Execute([] { return CResult(EResult_PartialOK); }).GetResultCode(), EResult_PartialOK);

    EXPECT_EQ(execution.Terminate().GetResultCode(), EResult_OK);
    EXPECT_FALSE(execution.IsInitialized());
    EXPECT_EQ(execution.Execute([] { return CResult(EResult_OK); }).GetResultCode(), EResult_NeedToInitialize);

    // It can be started again.
    execution.Initialize();
    EXPECT_EQ(execution.Execute([] { return CResult(EResult_InvalidData); }).GetResultCode(), EResult_InvalidData);
}

TEST(ThreadExecutionTest, EmptyAndThrowingFunctionsAreAnswered)
{
    CThreadExecution execution;
    execution.Initialize();
    EXPECT_EQ(execution.Execute(std::function<CResult()>()).GetResultCode(), EResult_UnknownError);
    EXPECT_EQ(execution.Execute([]() -> CResult { throw std::runtime_error("fails"); }).GetResultCode(),
              EResult_FailedToExecute);
    EXPECT_EQ(execution.Execute([] { return CResult(EResult_OK); }).GetResultCode(), EResult_OK);
}

TEST(ThreadExecutionTest, ConcurrentCallersGetTheirOwnResultsWithoutOverlap)
{
    CThreadExecution execution;
    execution.Initialize();
    std::atomic<int> running{0};
    std::atomic<bool> overlapped{false};
    const std::thread::id callerThread = std::this_thread::get_id();
    std::atomic<bool> ranOnCaller{false};

    std::vector<int> results(6, -100);
    std::vector<std::thread> threads;
    for(int i = 0; i < 6; ++i)
    {
        threads.emplace_back([&, i] {
            results[i] = execution
                             .Execute([&, i] {
                                 if(running.fetch_add(1) != 0)
                                     overlapped = true;
                                 if(std::this_thread::get_id() == callerThread)
                                     ranOnCaller = true;
                                 std::this_thread::sleep_for(std::chrono::milliseconds(3));
                                 running.fetch_sub(1);
                                 return CResult(static_cast<EResult>(20 + i));
                             })
                             .GetResultCode();
        });
    }
    for(std::thread& thread : threads)
        thread.join();
    for(int i = 0; i < 6; ++i)
        EXPECT_EQ(results[i], 20 + i);
    EXPECT_FALSE(overlapped.load());
    EXPECT_FALSE(ranOnCaller.load());
}

TEST(ThreadExecutionTest, TerminateAnswersQueuedRequestsWithoutRunningThem)
{
    CThreadExecution execution;
    execution.Initialize();
    std::atomic<bool> firstStarted{false};
    std::atomic<int> queuedRuns{0};

    int firstResult = -100;
    std::thread first([&] {
        firstResult = execution
                          .Execute([&] {
                              firstStarted = true;
                              // Finishes only once Terminate has stopped the worker, so the worker
                              // cannot take a queued request after this one.
                              while(execution.IsInitialized())
                                  std::this_thread::sleep_for(std::chrono::milliseconds(1));
                              return CResult(EResult_OK);
                          })
                          .GetResultCode();
    });
    EXPECT_TRUE(ConditionWait::Until([&] { return firstStarted.load(); }));

    std::vector<int> queuedResults(3, -100);
    std::vector<std::thread> queued;
    std::atomic<int> callersInside{0};
    for(int i = 0; i < 3; ++i)
        queued.emplace_back([&, i] {
            ++callersInside;
            queuedResults[i] = execution
                                   .Execute([&] {
                                       ++queuedRuns;
                                       return CResult(EResult_OK);
                                   })
                                   .GetResultCode();
        });
    // The three callers are on their way into Execute, where their requests queue behind the running
    // one (the queue itself cannot be seen from outside). A request that Terminate would find not yet
    // queued is refused with the same code, so the outcome below holds either way.
    EXPECT_TRUE(ConditionWait::Until([&] { return callersInside.load() == 3; }));

    std::thread terminator([&] { execution.Terminate(); }); // the running request finishes normally
    terminator.join();
    first.join();
    for(std::thread& thread : queued)
        thread.join();

    EXPECT_EQ(firstResult, EResult_OK);
    EXPECT_EQ(queuedRuns.load(), 0);
    for(int result : queuedResults)
        EXPECT_EQ(result, EResult_NeedToInitialize);
}
