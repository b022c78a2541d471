#include <gtest/gtest.h>

#include <cwchar>
#include <iterator>

#include "CResult.h"

using namespace PixoriaLib;

TEST(ResultTest, DefaultIsUnknownErrorAndFails)
{
    const CResult result;
    EXPECT_FALSE(result.IsOK());
    EXPECT_FALSE(result.IsStrictOK());
    EXPECT_TRUE(result.IsFail());
    EXPECT_TRUE(result.IsStrictFail());
    EXPECT_EQ(result.GetResultCode(), EResult_UnknownError);
    EXPECT_STREQ(result.GetString(), L"[UnknownError]");
    EXPECT_FALSE(static_cast<bool>(result));
    EXPECT_EQ(static_cast<unsigned long long>(result), 18446744073709551615ULL);
    EXPECT_EQ(static_cast<unsigned int>(result), 4294967295U);
    EXPECT_EQ(static_cast<long long>(result), -1LL);
}

TEST(ResultTest, SuccessTestsByCode)
{
    struct Case
    {
        EResult code;
        bool ok, strictOk, fail, strictFail;
    };
    const Case cases[] = {
        {EResult_OK, true, true, false, false},
        {EResult_PartialOK, true, false, false, true},
        {EResult_InvalidParameter, false, false, true, true},
        {EResult_ValidFaceRequired, false, false, true, true},
    };
    for(const Case& c : cases)
    {
        const CResult result(c.code);
        EXPECT_EQ(result.IsOK(), c.ok) << c.code;
        EXPECT_EQ(result.IsStrictOK(), c.strictOk) << c.code;
        EXPECT_EQ(result.IsFail(), c.fail) << c.code;
        EXPECT_EQ(result.IsStrictFail(), c.strictFail) << c.code;
        EXPECT_EQ(static_cast<bool>(result), c.ok) << c.code;
    }
}

// The numbers of the codes cross the flat C interface as plain ints and are stored in files, so they
// never change: this table is the one place that spells them out; every other test names the codes.
TEST(ResultTest, CodesKeepTheirNumbers)
{
    struct Case
    {
        EResult code;
        int number;
    };
    const Case cases[] = {
        {EResult_UnknownError, -1},
        {EResult_OK, 0},
        {EResult_PartialOK, 1},
        {EResult_FailedToInitialize, 2},
        {EResult_FailedToTerminate, 3},
        {EResult_NeedToInitialize, 4},
        {EResult_NeedToTerminate, 5},
        {EResult_FailedToCreateThread, 6},
        {EResult_FailedToSuspendThread, 7},
        {EResult_FailedToResumeThread, 8},
        {EResult_FailedToCreateDevice, 9},
        {EResult_FailedToCreateKernelObject, 10},
        {EResult_FailedToCreateObject, 11},
        {EResult_InvalidParameter, 12},
        {EResult_NullPointer, 13},
        {EResult_NotEnoughMemory, 14},
        {EResult_BufferDoesNotExist, 15},
        {EResult_NoData, 16},
        {EResult_OutOfRange, 17},
        {EResult_NoResult, 18},
        {EResult_EmptyElement, 19},
        {EResult_InvalidHandle, 20},
        {EResult_FailedToModify, 21},
        {EResult_InvalidItem, 22},
        {EResult_LackOfBasicData, 23},
        {EResult_ZeroSize, 24},
        {EResult_CountMismatch, 25},
        {EResult_InvalidData, 26},
        {EResult_FailedToOpen, 27},
        {EResult_FailedToRead, 28},
        {EResult_FailedToWrite, 29},
        {EResult_InvalidFile, 30},
        {EResult_FailedToSend, 31},
        {EResult_FailedToReceive, 32},
        {EResult_FailedToBind, 33},
        {EResult_FailedToListen, 34},
        {EResult_FailedToConnect, 35},
        {EResult_FailedToSetParam, 36},
        {EResult_FailedToProcess, 37},
        {EResult_UnsupportedDepth, 38},
        {EResult_UnsupportedChannels, 39},
        {EResult_Timeout, 40},
        {EResult_UnsupportedVersion, 41},
        {EResult_InvalidObject, 42},
        {EResult_DifferentChannel, 43},
        {EResult_DifferentDepth, 44},
        {EResult_UnsupportedRegionOfInterest, 45},
        {EResult_DidNotImplement, 46},
        {EResult_UnsupportedFormat, 47},
        {EResult_FileNotFound, 48},
        {EResult_ClassTypeDoesNotMatch, 49},
        {EResult_DifferentType, 51},
        {EResult_CouldNotFind, 52},
        {EResult_UnsupportedFunction, 53},
        {EResult_TooSmall, 54},
        {EResult_NotEnoughMappingData, 55},
        {EResult_CanBeInaccurate, 56},
        {EResult_FailedToExecute, 57},
        {EResult_FailedToCalculate, 58},
        {EResult_UnsupportedType, 59},
        {EResult_DifferentTemplate, 60},
        {EResult_InvalidElement, 61},
        {EResult_NoCollision, 62},
        {EResult_FailedToFind, 63},
        {EResult_FailedToLoad, 64},
        {EResult_FailedToCreate, 65},
        {EResult_FailedToSearch, 66},
        {EResult_FailedToStop, 67},
        {EResult_LearnedImageDoesNotExist, 68},
        {EResult_UnsupportedTypeOfROI, 69},
        {EResult_ImageDoesNotExist, 70},
        {EResult_InvalidROI, 71},
        {EResult_DoesNotIntersect, 72},
        {EResult_FailedToCreateAlgorithm, 73},
        {EResult_FailedToCreateImage, 74},
        {EResult_FailedToCopyImage, 75},
        {EResult_FailedToLearn, 76},
        {EResult_FailedToDecode, 77},
        {EResult_FailedToEncode, 78},
        {EResult_DifferentFormat, 79},
        {EResult_FailedToAutoDetect, 80},
        {EResult_NeedToStop, 81},
        {EResult_NeedToLoadDLL, 82},
        {EResult_NeedToGrabOrLive, 83},
        {EResult_FailedToReadFromDevice, 84},
        {EResult_FailedToReadParameter, 85},
        {EResult_FailedToWriteToDevice, 86},
        {EResult_FailedToWriteToParameter, 87},
        {EResult_LiveStatus, 88},
        {EResult_FailedToGrab, 89},
        {EResult_FailedToLive, 90},
        {EResult_CouldNotFindModules, 91},
        {EResult_GdiObjectCapacityIsFull, 92},
        {EResult_AlreadyCreated, 93},
        {EResult_DifferentSize, 94},
        {EResult_CouldNotFindFunction, 95},
        {EResult_CouldNotFindVariable, 96},
        {EResult_SyntaxError, 97},
        {EResult_InvalidVariable, 98},
        {EResult_UnsupportedProcessingUnit, 99},
        {EResult_CudaVersionMismatched, 101},
        {EResult_Cancel, 102},
        {EResult_BrokenData, 103},
        {EResult_NotCompressedData, 104},
        {EResult_NotPlainData, 105},
        {EResult_UnsupportedOperatingSystem, 106},
        {EResult_Undefined, 107},
        {EResult_InvalidLabel, 108},
        {EResult_ThereIsNoRegion, 109},
        {EResult_FailedToFindView, 110},
        {EResult_Stop, 111},
        {EResult_Abort, 112},
        {EResult_InvalidSize, 113},
        {EResult_NeedToLearn, 114},
        {EResult_CouldNotFindDevice, 115},
        {EResult_NotSquareImage, 116},
        {EResult_AlreadyRunning, 117},
        {EResult_BroadcastFailure, 118},
        {EResult_InvalidShape, 119},
        {EResult_ShapeMismatched, 120},
        {EResult_InvalidDevice, 121},
        {EResult_InvalidComputationalGraph, 122},
        {EResult_FailedToMeasure, 123},
        {EResult_Busy, 124},
        {EResult_FailedToLogIn, 125},
        {EResult_DoesNotExist, 126},
        {EResult_PermissionDenied, 127},
        {EResult_InvalidKey, 128},
        {EResult_AlreadyExists, 129},
        {EResult_UndefinedCudaErrorCode, 130},
        {EResult_UnsupportedFigure, 131},
        {EResult_InvalidFigure, 132},
        {EResult_NeedToUpdate, 133},
        {EResult_CudaFailure, 134},
        {EResult_UnsupportedDevice, 135},
        {EResult_AlreadyInitialized, 136},
        {EResult_NeedToRun, 137},
        {EResult_NeedToExecute, 138},
        {EResult_NeedToConnect, 139},
        {EResult_NeedToDisconnect, 140},
        {EResult_NeedToLoad, 141},
        {EResult_NeedToSave, 142},
        {EResult_NeedToModify, 143},
        {EResult_NeedToValidate, 144},
        {EResult_NeedToLogIn, 145},
        {EResult_NeedToLogOut, 146},
        {EResult_NoUpdate, 147},
        {EResult_NotEmpty, 148},
        {EResult_NotReady, 149},
        {EResult_FailedToDelete, 150},
        {EResult_NumberExceeded, 151},
        {EResult_ParameterMissing, 152},
        {EResult_NotEnoughSpace, 153},
        {EResult_UnsupportedHardware, 154},
        {EResult_UnsupportedModule, 155},
        {EResult_Mismatched, 156},
        {EResult_PositiveNotAllowed, 157},
        {EResult_NegativeNotAllowed, 158},
        {EResult_ZeroNotAllowed, 159},
        {EResult_IncorrectPassword, 160},
        {EResult_InvalidView, 161},
        {EResult_AlreadyInUse, 162},
        {EResult_DeviceAlreadyInUse, 163},
        {EResult_DataFileNotFound, 164},
        {EResult_NeedToCalibrate, 165},
        {EResult_FailedToCalibrate, 166},
        {EResult_FullOfCapacity, 167},
        {EResult_IncompatibleMode, 168},
        {EResult_HipVersionMismatched, 169},
        {EResult_UndefinedHipErrorCode, 170},
        {EResult_HipFailure, 171},
        {EResult_UnsupportedElement, 172},
        {EResult_ValidVertexNormalRequired, 173},
        {EResult_ValidVertexColorRequired, 174},
        {EResult_ValidFaceRequired, 175},
    };
    for(const Case& c : cases)
    {
        EXPECT_EQ(static_cast<int>(c.code), c.number);
        EXPECT_NE(CResult::GetCodeString(c.number), nullptr) << c.number;
    }
    // As many codes have a text as the table holds, so a new code cannot slip in unpinned.
    int withText = 0;
    for(int number = -1000; number <= 1000; ++number)
        withText += CResult::GetCodeString(number) != nullptr;
    EXPECT_EQ(withText, static_cast<int>(std::size(cases)));
}

TEST(ResultTest, TextsOfCodes)
{
    struct Case
    {
        int code;
        const wchar_t* text;
    };
    const Case cases[] = {
        {EResult_OK, L"[OK]"},
        {EResult_PartialOK, L"[PartialOK]"},
        {EResult_InvalidParameter, L"[InvalidParameter]"},
        {EResult_NullPointer, L"[NullPointer]"},
        {EResult_NotEnoughMemory, L"[NotEnoughMemory]"},
        {EResult_FailedToOpen, L"[FailedToOpen]"},
        {EResult_ClassTypeDoesNotMatch, L"[ClassTypeDoesNotMatch]"},
        {EResult_DifferentType, L"[DifferentType]"},
        {EResult_UnsupportedProcessingUnit, L"[UnsupportedProcessingUnit]"},
        {EResult_CudaVersionMismatched, L"[CudaVersionMismatched]"},
        {EResult_Abort, L"[Abort]"},
        {EResult_ValidFaceRequired, L"[ValidFaceRequired]"},
        // Unassigned codes and codes outside the table have no text.
        {50, nullptr},
        {100, nullptr},
        {-2, nullptr},
        {176, nullptr},
        {100000, nullptr},
    };
    for(const Case& c : cases)
    {
        const wchar_t* text = CResult(static_cast<EResult>(c.code)).GetString();
        if(c.text)
            EXPECT_STREQ(text, c.text) << c.code;
        else
            EXPECT_EQ(text, nullptr) << c.code;
    }
}

TEST(ResultTest, EveryAssignedCodeHasItsBracketedText)
{
    int withText = 0;
    for(int code = EResult_UnknownError; code <= EResult_ValidFaceRequired; ++code)
    {
        const wchar_t* text = CResult::GetCodeString(code);
        if(!text)
            continue;
        ++withText;
        const size_t length = std::wcslen(text);
        ASSERT_GE(length, 3u);
        EXPECT_EQ(text[0], L'[');
        EXPECT_EQ(text[length - 1], L']');
    }
    EXPECT_EQ(withText, 175);
}

TEST(ResultTest, ComparisonAndAssignment)
{
    const CResult ok(EResult_OK);
    EXPECT_TRUE(ok == EResult_OK);
    EXPECT_FALSE(ok != EResult_OK);
    EXPECT_TRUE(CResult(EResult_InvalidParameter) != CResult(EResult_NullPointer));
    EXPECT_TRUE(ok.Equal(CResult(EResult_OK)));

    CResult result;
    EXPECT_TRUE(result.Assign(EResult_NoData));
    EXPECT_EQ(result.GetResult(), EResult_NoData);
    EXPECT_TRUE(result.Assign(CResult()));
    EXPECT_EQ(result.GetResultCode(), EResult_UnknownError);
    result = EResult_Abort;
    EXPECT_EQ(static_cast<int>(result), EResult_Abort);
}

namespace
{
class AlwaysOk : public CResult
{
public:
    using CResult::CResult;
    bool IsOK() const override { return true; }
};
} // namespace

TEST(ResultTest, BoolConversionDispatchesThroughIsOK)
{
    const AlwaysOk result(EResult_NoData);
    const CResult& asBase = result;
    EXPECT_TRUE(static_cast<bool>(asBase));
}
