// The process-wide registry of live images: it answers whether an image object is alive without
// reading its storage, and it remembers which image's lock a shallow copy borrows, so that borrowers
// get a lock of their own before the lender's lock is destroyed.
#pragma once

namespace PixoriaLib
{
namespace Base
{
class CQVImage;

namespace ImageRegistry
{
// Registers a new image; false when memory runs out (the image then answers as not alive).
bool Add(const CQVImage* image);
// Unregisters an image that is being destroyed, and gives every image that borrows its lock a lock of
// its own.
void Remove(const CQVImage* image);
bool Contains(const CQVImage* image);
// borrower uses lender's lock from now on (lender null: its own lock again). The lock really belongs
// to the image that lender itself borrows from, if any; that one is recorded.
void ShareLock(const CQVImage* borrower, const CQVImage* lender);
// Gives every image that borrows lender's own lock a lock of its own (before lender's lock goes).
void ReleaseBorrowersOf(const CQVImage* lender);
} // namespace ImageRegistry
} // namespace Base
} // namespace PixoriaLib
