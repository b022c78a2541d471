// The outcome of every operation of the library.
#pragma once

#include "PixoriaLibExport.h"

namespace PixoriaLib
{
// Result codes. The numbers are stable: they cross the flat C interface as plain ints.
// Codes 50 and 100 are unassigned and have no text.
enum EResult : int
{
    EResult_UnknownError = -1,
    EResult_OK = 0,
    EResult_PartialOK = 1,
    EResult_FailedToInitialize = 2,
    EResult_FailedToTerminate = 3,
    EResult_NeedToInitialize = 4,
    EResult_NeedToTerminate = 5,
    EResult_FailedToCreateThread = 6,
    EResult_FailedToSuspendThread = 7,
    EResult_FailedToResumeThread = 8,
    EResult_FailedToCreateDevice = 9,
    EResult_FailedToCreateKernelObject = 10,
    EResult_FailedToCreateObject = 11,
    EResult_InvalidParameter = 12,
    EResult_NullPointer = 13,
    EResult_NotEnoughMemory = 14,
    EResult_BufferDoesNotExist = 15,
    EResult_NoData = 16,
    EResult_OutOfRange = 17,
    EResult_NoResult = 18,
    EResult_EmptyElement = 19,
    EResult_InvalidHandle = 20,
    EResult_FailedToModify = 21,
    EResult_InvalidItem = 22,
    EResult_LackOfBasicData = 23,
    EResult_ZeroSize = 24,
    EResult_CountMismatch = 25,
    EResult_InvalidData = 26,
    EResult_FailedToOpen = 27,
    EResult_FailedToRead = 28,
    EResult_FailedToWrite = 29,
    EResult_InvalidFile = 30,
    EResult_FailedToSend = 31,
    EResult_FailedToReceive = 32,
    EResult_FailedToBind = 33,
    EResult_FailedToListen = 34,
    EResult_FailedToConnect = 35,
    EResult_FailedToSetParam = 36,
    EResult_FailedToProcess = 37,
    EResult_UnsupportedDepth = 38,
    EResult_UnsupportedChannels = 39,
    EResult_Timeout = 40,
    EResult_UnsupportedVersion = 41,
    EResult_InvalidObject = 42,
    EResult_DifferentChannel = 43,
    EResult_DifferentDepth = 44,
    EResult_UnsupportedRegionOfInterest = 45,
    EResult_DidNotImplement = 46,
    EResult_UnsupportedFormat = 47,
    EResult_FileNotFound = 48,
    EResult_ClassTypeDoesNotMatch = 49,
    EResult_DifferentType = 51,
    EResult_CouldNotFind = 52,
    EResult_UnsupportedFunction = 53,
    EResult_TooSmall = 54,
    EResult_NotEnoughMappingData = 55,
    EResult_CanBeInaccurate = 56,
    EResult_FailedToExecute = 57,
    EResult_FailedToCalculate = 58,
    EResult_UnsupportedType = 59,
    EResult_DifferentTemplate = 60,
    EResult_InvalidElement = 61,
    EResult_NoCollision = 62,
    EResult_FailedToFind = 63,
    EResult_FailedToLoad = 64,
    EResult_FailedToCreate = 65,
    EResult_FailedToSearch = 66,
    EResult_FailedToStop = 67,
    EResult_LearnedImageDoesNotExist = 68,
    EResult_UnsupportedTypeOfROI = 69,
    EResult_ImageDoesNotExist = 70,
    EResult_InvalidROI = 71,
    EResult_DoesNotIntersect = 72,
    EResult_FailedToCreateAlgorithm = 73,
    EResult_FailedToCreateImage = 74,
    EResult_FailedToCopyImage = 75,
    EResult_FailedToLearn = 76,
    EResult_FailedToDecode = 77,
    EResult_FailedToEncode = 78,
    EResult_DifferentFormat = 79,
    EResult_FailedToAutoDetect = 80,
    EResult_NeedToStop = 81,
    EResult_NeedToLoadDLL = 82,
    EResult_NeedToGrabOrLive = 83,
    EResult_FailedToReadFromDevice = 84,
    EResult_FailedToReadParameter = 85,
    EResult_FailedToWriteToDevice = 86,
    EResult_FailedToWriteToParameter = 87,
    EResult_LiveStatus = 88,
    EResult_FailedToGrab = 89,
    EResult_FailedToLive = 90,
    EResult_CouldNotFindModules = 91,
    EResult_GdiObjectCapacityIsFull = 92,
    EResult_AlreadyCreated = 93,
    EResult_DifferentSize = 94,
    EResult_CouldNotFindFunction = 95,
    EResult_CouldNotFindVariable = 96,
    EResult_SyntaxError = 97,
    EResult_InvalidVariable = 98,
    EResult_UnsupportedProcessingUnit = 99,
    EResult_CudaVersionMismatched = 101,
    EResult_Cancel = 102,
    EResult_BrokenData = 103,
    EResult_NotCompressedData = 104,
    EResult_NotPlainData = 105,
    EResult_UnsupportedOperatingSystem = 106,
    EResult_Undefined = 107,
    EResult_InvalidLabel = 108,
    EResult_ThereIsNoRegion = 109,
    EResult_FailedToFindView = 110,
    EResult_Stop = 111,
    EResult_Abort = 112,
    EResult_InvalidSize = 113,
    EResult_NeedToLearn = 114,
    EResult_CouldNotFindDevice = 115,
    EResult_NotSquareImage = 116,
    EResult_AlreadyRunning = 117,
    EResult_BroadcastFailure = 118,
    EResult_InvalidShape = 119,
    EResult_ShapeMismatched = 120,
    EResult_InvalidDevice = 121,
    EResult_InvalidComputationalGraph = 122,
    EResult_FailedToMeasure = 123,
    EResult_Busy = 124,
    EResult_FailedToLogIn = 125,
    EResult_DoesNotExist = 126,
    EResult_PermissionDenied = 127,
    EResult_InvalidKey = 128,
    EResult_AlreadyExists = 129,
    EResult_UndefinedCudaErrorCode = 130,
    EResult_UnsupportedFigure = 131,
    EResult_InvalidFigure = 132,
    EResult_NeedToUpdate = 133,
    EResult_CudaFailure = 134,
    EResult_UnsupportedDevice = 135,
    EResult_AlreadyInitialized = 136,
    EResult_NeedToRun = 137,
    EResult_NeedToExecute = 138,
    EResult_NeedToConnect = 139,
    EResult_NeedToDisconnect = 140,
    EResult_NeedToLoad = 141,
    EResult_NeedToSave = 142,
    EResult_NeedToModify = 143,
    EResult_NeedToValidate = 144,
    EResult_NeedToLogIn = 145,
    EResult_NeedToLogOut = 146,
    EResult_NoUpdate = 147,
    EResult_NotEmpty = 148,
    EResult_NotReady = 149,
    EResult_FailedToDelete = 150,
    EResult_NumberExceeded = 151,
    EResult_ParameterMissing = 152,
    EResult_NotEnoughSpace = 153,
    EResult_UnsupportedHardware = 154,
    EResult_UnsupportedModule = 155,
    EResult_Mismatched = 156,
    EResult_PositiveNotAllowed = 157,
    EResult_NegativeNotAllowed = 158,
    EResult_ZeroNotAllowed = 159,
    EResult_IncorrectPassword = 160,
    EResult_InvalidView = 161,
    EResult_AlreadyInUse = 162,
    EResult_DeviceAlreadyInUse = 163,
    EResult_DataFileNotFound = 164,
    EResult_NeedToCalibrate = 165,
    EResult_FailedToCalibrate = 166,
    EResult_FullOfCapacity = 167,
    EResult_IncompatibleMode = 168,
    EResult_HipVersionMismatched = 169,
    EResult_UndefinedHipErrorCode = 170,
    EResult_HipFailure = 171,
    EResult_UnsupportedElement = 172,
    EResult_ValidVertexNormalRequired = 173,
    EResult_ValidVertexColorRequired = 174,
    EResult_ValidFaceRequired = 175,
};

// One result code with its success tests and text. Errors are returned, never thrown, except where
// an operation must throw; it then throws the CResult itself.
class PIXORIALIB_API CResult
{
public:
    CResult() = default;
    CResult(EResult code) : m_code(code) {}
    CResult(const CResult& other) = default;
    CResult& operator=(const CResult& other) = default;
    CResult& operator=(EResult code)
    {
        m_code = code;
        return *this;
    }

    bool Assign(EResult code)
    {
        m_code = code;
        return true;
    }
    bool Assign(const CResult& other)
    {
        m_code = other.m_code;
        return true;
    }

    // True for EResult_OK and EResult_PartialOK.
    virtual bool IsOK() const;
    // True for EResult_OK only.
    virtual bool IsStrictOK() const;
    // True for every code except EResult_OK and EResult_PartialOK; the unset EResult_UnknownError
    // is a failure.
    virtual bool IsFail() const;
    // True for every code except EResult_OK.
    virtual bool IsStrictFail() const;
    virtual int GetResultCode() const;
    // The bracketed text of the code, or null for a code without text. Static storage.
    virtual const wchar_t* GetString() const;
    virtual EResult GetResult() const;

    bool Equal(EResult code) const { return m_code == code; }
    bool Equal(const CResult& other) const { return m_code == other.m_code; }
    bool operator==(EResult code) const { return m_code == code; }
    bool operator==(const CResult& other) const { return m_code == other.m_code; }
    bool operator!=(EResult code) const { return m_code != code; }
    bool operator!=(const CResult& other) const { return m_code != other.m_code; }

    operator EResult() const { return static_cast<EResult>(m_code); }
    operator int() const { return m_code; }
    operator unsigned int() const { return static_cast<unsigned int>(m_code); }
    operator long long() const { return m_code; }
    operator unsigned long long() const { return static_cast<unsigned long long>(static_cast<long long>(m_code)); }
    // Dispatches through IsOK, so a class that overrides IsOK changes the truth value too.
    explicit operator bool() const { return IsOK(); }

    // The text of any code, or null when the code has none.
    static const wchar_t* GetCodeString(int code);

private:
    int m_code = EResult_UnknownError;
};
} // namespace PixoriaLib
