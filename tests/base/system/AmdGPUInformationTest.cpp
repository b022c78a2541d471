#include <gtest/gtest.h>

#include "CAmdGPUInformation.h"
#include "FakeSystemFiles.h"
#include "internal/SystemFactsSource.h"

using namespace PixoriaLib;
using namespace PixoriaLib::Base;

namespace
{
void AddCard(FakeSystemFiles& files, const std::string& card, const char* vendor, const char* slot, bool amdgpu = true)
{
    const std::string device = "/sys/class/drm/" + card + "/device/";
    files.Add(device + "vendor", std::string(vendor) + "\n");
    files.Add(device + "uevent", std::string("DRIVER=amdgpu\nPCI_CLASS=30000\nPCI_SLOT_NAME=") + slot + "\n");
    if(amdgpu)
        files.Add(device + "mem_info_vram_total", "17163091968\n");
}
} // namespace

TEST(AmdGPUInformationTest, CardsFromTheDriverFiles)
{
    static FakeSystemFiles files;
    AddCard(files, "card0", "0x1002", "0000:03:00.0");
    files.Add("/sys/class/drm/card0/device/mem_info_vram_used", "1073741824\n");
    files.Add("/sys/class/drm/card0/device/gpu_busy_percent", "37\n");
    files.Add("/sys/class/drm/card0/device/product_name", "Radeon Test Board\n");
    files.Add("/sys/class/drm/card0/device/hwmon/hwmon4/temp1_input", "52000\n");
    AddCard(files, "card1", "0x1002", "0000:03:00.0");        // the same bus again
    AddCard(files, "card2", "0x10de", "0000:05:00.0");        // another vendor
    AddCard(files, "card3", "0x1002", "0000:0a:00.0", false); // not run by amdgpu
    AddCard(files, "card10", "0x1002", "0000:0b:00.0");
    files.Add("/sys/class/drm/card10/device/gpu_busy_percent", "250\n");
    files.Add("/sys/class/drm/card0-DP-1/status", "connected\n");
    SetSystemFactsFilesForTesting(&files);

    ASSERT_EQ(CAmdGPUInformation::GetCount(), 2u);
    EXPECT_STREQ(CAmdGPUInformation::GetName(0).GetString(), L"Radeon Test Board");
    EXPECT_STREQ(CAmdGPUInformation::GetName(1).GetString(), L"AMD GPU 0000:0b:00.0");
    EXPECT_TRUE(CAmdGPUInformation::GetName(2).IsEmpty());
    EXPECT_EQ(CAmdGPUInformation::GetBusID(0), 3);
    EXPECT_EQ(CAmdGPUInformation::GetBusID(1), 11);
    EXPECT_EQ(CAmdGPUInformation::GetBusID(2), -1);
    EXPECT_EQ(CAmdGPUInformation::GetTotalMemory(0), 17163091968ull);
    EXPECT_EQ(CAmdGPUInformation::GetUsedMemory(0), 1073741824ull);
    EXPECT_EQ(CAmdGPUInformation::GetFreeMemory(0), 17163091968ull - 1073741824ull);
    // Without a usage figure the free memory is the total.
    EXPECT_EQ(CAmdGPUInformation::GetFreeMemory(1), 17163091968ull);
    EXPECT_EQ(CAmdGPUInformation::GetProcessorUsage(0), 37u);
    EXPECT_EQ(CAmdGPUInformation::GetProcessorUsage(1), 100u);
    EXPECT_EQ(CAmdGPUInformation::GetTemperature(0), 52);
    EXPECT_EQ(CAmdGPUInformation::GetTemperature(1), 0);

    unsigned int index = 99;
    EXPECT_EQ(CAmdGPUInformation::GetPhysicalGPUIndexByBusID(11, index).GetResultCode(), EResult_OK);
    EXPECT_EQ(index, 1u);
    EXPECT_EQ(CAmdGPUInformation::GetPhysicalGPUIndexByBusID(5, index).GetResultCode(), EResult_CouldNotFindDevice);
    EXPECT_EQ(CAmdGPUInformation::GetPhysicalGPUIndexByBusID(-2, index).GetResultCode(), EResult_InvalidParameter);
    SetSystemFactsFilesForTesting(nullptr);
}

TEST(AmdGPUInformationTest, NoAmdCards)
{
    static FakeSystemFiles files;
    AddCard(files, "card0", "0x8086", "0000:00:02.0");
    SetSystemFactsFilesForTesting(&files);
    EXPECT_EQ(CAmdGPUInformation::GetCount(), 0u);
    EXPECT_EQ(CAmdGPUInformation::GetTotalMemory(0), 0u);
    EXPECT_EQ(CAmdGPUInformation::GetFreeMemory(0), 0u);
    EXPECT_EQ(CAmdGPUInformation::GetTemperature(0), 0);
    SetSystemFactsFilesForTesting(nullptr);
}
