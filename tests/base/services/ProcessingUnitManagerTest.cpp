#include <gtest/gtest.h>

#include <mutex>
#include <vector>

#include "CBroadcastManager.h"
#include "CBroadcastMessage.h"
#include "CProcessingUnitCPU.h"
#include "CProcessingUnitManager.h"
#include "CProcessingUnitOptimal.h"
#include "CSystemInformation.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
// Records the channels it receives, and which unit the manager held at that moment.
class CChannelRecorder : public CQVBase
{
public:
    CChannelRecorder() { CBroadcastManager::Subscribe(this); }
    ~CChannelRecorder() override { CBroadcastManager::Unsubscribe(this); }
    long long GetClassType() const override { return 1; }

    void OnReceiveBroadcast(const CBroadcastMessage* message) override
    {
        if(message->GetSender() != nullptr)
            return;
        const long long channel = message->GetChannel();
        if(channel == CProcessingUnitManager::ChannelBeforeChange ||
           channel == CProcessingUnitManager::ChannelAfterChange)
        {
            channels.push_back(channel);
            units.push_back(CProcessingUnitManager::GetProcessingUnit());
        }
    }

    std::vector<long long> channels;
    std::vector<const CProcessingUnitBase*> units;
};

// A unit whose copy is not a processing unit.
class CUncopyableUnit : public CProcessingUnitBase
{
public:
    CQVBase* DuplicateObject() const override { return new CBroadcastMessage(); }
};

const std::vector<long long> BothChannels = {0xF0000001LL, 0xF0000002LL};
} // namespace

TEST(ProcessingUnitManagerTest, TheUnitIsReplacedByACopyBetweenTwoBroadcasts)
{
    CProcessingUnitManager::ResetProcessingUnit();
    EXPECT_NE(dynamic_cast<const CProcessingUnitOptimal*>(CProcessingUnitManager::GetProcessingUnit()), nullptr);

    CChannelRecorder recorder;
    CProcessingUnitCPUMulti multi;
    multi.SetInstruction(CProcessingUnitCPU::EInstruction_SSE4);
    EXPECT_EQ(CProcessingUnitManager::SetProcessingUnit(multi).GetResultCode(), EResult_OK);
    const auto* held = dynamic_cast<const CProcessingUnitCPUMulti*>(CProcessingUnitManager::GetProcessingUnit());
    ASSERT_NE(held, nullptr);
    EXPECT_NE(held, &multi);
    EXPECT_EQ(held->GetInstruction(), CProcessingUnitCPU::EInstruction_SSE4);
    EXPECT_EQ(recorder.channels, BothChannels);
    EXPECT_NE(recorder.units[0], held); // the old unit was still held before the change

    // The very unit already held: EResult_OK, nothing changes, both broadcasts still go out.
    recorder.channels.clear();
    EXPECT_EQ(CProcessingUnitManager::SetProcessingUnit(*held).GetResultCode(), EResult_OK);
    EXPECT_EQ(CProcessingUnitManager::GetProcessingUnit(), held);
    EXPECT_EQ(recorder.channels, BothChannels);

    recorder.channels.clear();
    EXPECT_EQ(CProcessingUnitManager::SetProcessingUnit(CUncopyableUnit()).GetResultCode(),
              EResult_FailedToCreateObject);
    EXPECT_NE(dynamic_cast<const CProcessingUnitOptimal*>(CProcessingUnitManager::GetProcessingUnit()), nullptr);
    EXPECT_EQ(recorder.channels, BothChannels);
}

TEST(ProcessingUnitManagerTest, ThreadLimitIsCutToTheProcessorsAndRefusedWhileLocked)
{
    const int processors = CSystemInformation::GetLogicalProcessorCoreCount();
    ASSERT_GT(processors, 0);
    EXPECT_EQ(CProcessingUnitManager::GetMaxConfigurableThreadLimit(), processors);

    const struct
    {
        int limit;
        int expected;
    } cases[] = {{1, 1}, {0, processors}, {-3, processors}, {processors + 5, processors}, {processors, processors}};
    for(const auto& c : cases)
    {
        EXPECT_EQ(CProcessingUnitManager::SetMaxThreadLimit(c.limit).GetResultCode(), EResult_OK) << c.limit;
        EXPECT_EQ(CProcessingUnitManager::GetMaxThreadLimit(), c.expected) << c.limit;
    }

    // While locked the setting stays and the caller learns that it did.
    CProcessingUnitManager::SetMaxThreadLimit(1);
    CProcessingUnitManager::LockMaxThreadLimit();
    CProcessingUnitManager::LockMaxThreadLimit();
    EXPECT_EQ(CProcessingUnitManager::SetMaxThreadLimit(processors).GetResultCode(), EResult_Busy);
    CProcessingUnitManager::UnlockMaxThreadLimit();
    EXPECT_EQ(CProcessingUnitManager::SetMaxThreadLimit(processors).GetResultCode(), EResult_Busy);
    EXPECT_EQ(CProcessingUnitManager::GetMaxThreadLimit(), 1);
    CProcessingUnitManager::UnlockMaxThreadLimit();
    // An unlock without a lock leaves the counter at 0: the setting is free.
    CProcessingUnitManager::UnlockMaxThreadLimit();
    EXPECT_EQ(CProcessingUnitManager::SetMaxThreadLimit(processors).GetResultCode(), EResult_OK);
    EXPECT_EQ(CProcessingUnitManager::GetMaxThreadLimit(), processors);
}
