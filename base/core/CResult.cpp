#include "CResult.h"

namespace PixoriaLib
{
namespace
{
constexpr int FirstCode = -1;
constexpr int LastCode = 175;

// Index = code + 1.
const wchar_t* const CodeTexts[LastCode - FirstCode + 1] = {
    L"[UnknownError]",
    L"[OK]",
    L"[PartialOK]",
    L"[FailedToInitialize]",
    L"[FailedToTerminate]",
    L"[NeedToInitialize]",
    L"[NeedToTerminate]",
    L"[FailedToCreateThread]",
    L"[FailedToSuspendThread]",
    L"[FailedToResumeThread]",
    L"[FailedToCreateDevice]",
    L"[FailedToCreateKernelObject]",
    L"[FailedToCreateObject]",
    L"[InvalidParameter]",
    L"[NullPointer]",
    L"[NotEnoughMemory]",
    L"[BufferDoesNotExist]",
    L"[NoData]",
    L"[OutOfRange]",
    L"[NoResult]",
    L"[EmptyElement]",
    L"[InvalidHandle]",
    L"[FailedToModify]",
    L"[InvalidItem]",
    L"[LackOfBasicData]",
    L"[ZeroSize]",
    L"[CountMismatch]",
    L"[InvalidData]",
    L"[FailedToOpen]",
    L"[FailedToRead]",
    L"[FailedToWrite]",
    L"[InvalidFile]",
    L"[FailedToSend]",
    L"[FailedToReceive]",
    L"[FailedToBind]",
    L"[FailedToListen]",
    L"[FailedToConnect]",
    L"[FailedToSetParam]",
    L"[FailedToProcess]",
    L"[UnsupportedDepth]",
    L"[UnsupportedChannels]",
    L"[Timeout]",
    L"[UnsupportedVersion]",
    L"[InvalidObject]",
    L"[DifferentChannel]",
    L"[DifferentDepth]",
    L"[UnsupportedRegionOfInterest]",
    L"[DidNotImplement]",
    L"[UnsupportedFormat]",
    L"[FileNotFound]",
    L"[ClassTypeDoesNotMatch]",
    nullptr, // 50: no text
    L"[DifferentType]",
    L"[CouldNotFind]",
    L"[UnsupportedFunction]",
    L"[TooSmall]",
    L"[NotEnoughMappingData]",
    L"[CanBeInaccurate]",
    L"[FailedToExecute]",
    L"[FailedToCalculate]",
    L"[UnsupportedType]",
    L"[DifferentTemplate]",
    L"[InvalidElement]",
    L"[NoCollision]",
    L"[FailedToFind]",
    L"[FailedToLoad]",
    L"[FailedToCreate]",
    L"[FailedToSearch]",
    L"[FailedToStop]",
    L"[LearnedImageDoesNotExist]",
    L"[UnsupportedTypeOfROI]",
    L"[ImageDoesNotExist]",
    L"[InvalidROI]",
    L"[DoesNotIntersect]",
    L"[FailedToCreateAlgorithm]",
    L"[FailedToCreateImage]",
    L"[FailedToCopyImage]",
    L"[FailedToLearn]",
    L"[FailedToDecode]",
    L"[FailedToEncode]",
    L"[DifferentFormat]",
    L"[FailedToAutoDetect]",
    L"[NeedToStop]",
    L"[NeedToLoadDLL]",
    L"[NeedToGrabOrLive]",
    L"[FailedToReadFromDevice]",
    L"[FailedToReadParameter]",
    L"[FailedToWriteToDevice]",
    L"[FailedToWriteToParameter]",
    L"[LiveStatus]",
    L"[FailedToGrab]",
    L"[FailedToLive]",
    L"[CouldNotFindModules]",
    L"[GdiObjectCapacityIsFull]",
    L"[AlreadyCreated]",
    L"[DifferentSize]",
    L"[CouldNotFindFunction]",
    L"[CouldNotFindVariable]",
    L"[SyntaxError]",
    L"[InvalidVariable]",
    L"[UnsupportedProcessingUnit]",
    nullptr, // 100: no text
    L"[CudaVersionMismatched]",
    L"[Cancel]",
    L"[BrokenData]",
    L"[NotCompressedData]",
    L"[NotPlainData]",
    L"[UnsupportedOperatingSystem]",
    L"[Undefined]",
    L"[InvalidLabel]",
    L"[ThereIsNoRegion]",
    L"[FailedToFindView]",
    L"[Stop]",
    L"[Abort]",
    L"[InvalidSize]",
    L"[NeedToLearn]",
    L"[CouldNotFindDevice]",
    L"[NotSquareImage]",
    L"[AlreadyRunning]",
    L"[BroadcastFailure]",
    L"[InvalidShape]",
    L"[ShapeMismatched]",
    L"[InvalidDevice]",
    L"[InvalidComputationalGraph]",
    L"[FailedToMeasure]",
    L"[Busy]",
    L"[FailedToLogIn]",
    L"[DoesNotExist]",
    L"[PermissionDenied]",
    L"[InvalidKey]",
    L"[AlreadyExists]",
    L"[UndefinedCudaErrorCode]",
    L"[UnsupportedFigure]",
    L"[InvalidFigure]",
    L"[NeedToUpdate]",
    L"[CudaFailure]",
    L"[UnsupportedDevice]",
    L"[AlreadyInitialized]",
    L"[NeedToRun]",
    L"[NeedToExecute]",
    L"[NeedToConnect]",
    L"[NeedToDisconnect]",
    L"[NeedToLoad]",
    L"[NeedToSave]",
    L"[NeedToModify]",
    L"[NeedToValidate]",
    L"[NeedToLogIn]",
    L"[NeedToLogOut]",
    L"[NoUpdate]",
    L"[NotEmpty]",
    L"[NotReady]",
    L"[FailedToDelete]",
    L"[NumberExceeded]",
    L"[ParameterMissing]",
    L"[NotEnoughSpace]",
    L"[UnsupportedHardware]",
    L"[UnsupportedModule]",
    L"[Mismatched]",
    L"[PositiveNotAllowed]",
    L"[NegativeNotAllowed]",
    L"[ZeroNotAllowed]",
    L"[IncorrectPassword]",
    L"[InvalidView]",
    L"[AlreadyInUse]",
    L"[DeviceAlreadyInUse]",
    L"[DataFileNotFound]",
    L"[NeedToCalibrate]",
    L"[FailedToCalibrate]",
    L"[FullOfCapacity]",
    L"[IncompatibleMode]",
    L"[HipVersionMismatched]",
    L"[UndefinedHipErrorCode]",
    L"[HipFailure]",
    L"[UnsupportedElement]",
    L"[ValidVertexNormalRequired]",
    L"[ValidVertexColorRequired]",
    L"[ValidFaceRequired]",
};
} // namespace

bool CResult::IsOK() const
{
    return m_code == EResult_OK || m_code == EResult_PartialOK;
}

bool CResult::IsStrictOK() const
{
    return m_code == EResult_OK;
}

bool CResult::IsFail() const
{
    return !(m_code == EResult_OK || m_code == EResult_PartialOK);
}

bool CResult::IsStrictFail() const
{
    return m_code != EResult_OK;
}

int CResult::GetResultCode() const
{
    return m_code;
}

const wchar_t* CResult::GetString() const
{
    return GetCodeString(m_code);
}

EResult CResult::GetResult() const
{
    return static_cast<EResult>(m_code);
}

const wchar_t* CResult::GetCodeString(int code)
{
    if(code < FirstCode || code > LastCode)
        return nullptr;
    return CodeTexts[code - FirstCode];
}
} // namespace PixoriaLib
