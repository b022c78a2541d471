// The colour sequence of a page and the source channel of each of its canonical components.
#pragma once

#include "EColorSequence.h"
#include "PixoriaLibExport.h"

namespace PixoriaLib
{
namespace Foundation
{
struct PIXORIALIB_API sColorSequenceInfo
{
    // The page's channel count.
    int i32Channels;
    Base::EColorSequence eColorSequence;
    // Ten entries (or null before the first Assign with a positive count): entry k is the source
    // channel of canonical component k of the sequence (blue, green, red, alpha; cyan, magenta,
    // yellow, black; Y, Cb, Cr; or the components in the order of the sequence's name).
    int* pi32ChannelOrder;

    // 0 channels, sequence 0 ("BGR"), no channel order.
    sColorSequenceInfo();
    // Copies take their own channel order.
    sColorSequenceInfo(const sColorSequenceInfo& other);
    sColorSequenceInfo& operator=(const sColorSequenceInfo& other);
    ~sColorSequenceInfo();

    // Stores the channel count; a positive count also replaces the channel order by a fresh one of
    // ten entries, the first count of them 0, 1, ... count - 1 and the rest 0 (counts above ten fill
    // all ten). A count of 0 or less keeps the old order.
    void Assign(int count);

    // The sequence families. IsRGB also holds for "no sequence" (-1) on pages of three or four
    // channels.
    bool IsRGB() const;
    bool IsYCbCr() const;
    bool IsCMYK() const;
    bool IsHSV() const;
    bool IsLab() const;
    bool IsHSI() const;
    bool IsHSL() const;
    bool IsLCh() const;
    bool IsOk_Lab() const;
    bool IsOk_LCh() const;
};
} // namespace Foundation
} // namespace PixoriaLib
