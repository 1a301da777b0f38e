#pragma once

#include <QImage>
#include <QRect>
#include <cstddef>

/// Pixel memory for line pictures. Pictures live long, come in ever other
/// sizes and are dropped in no set order: on the heap they would leave holes
/// between the blocks that outlive them, which the host program then keeps
/// as resident memory. Here they take blocks of whole pages in a few sizes
/// apiece, straight from the system. A dropped block is kept for the next
/// picture of its size, since fresh pages cost more than the picture; the
/// blocks kept free are bounded, those dropped longest ago go back to the
/// system first, and a block larger than the bound goes back at once.
namespace PictureMemory {

/// A copy of Area of Source, a 32-bit image, in a block of its own; a null
/// image when Area is empty or not all inside Source, Source has another
/// depth, or no memory can be had.
QImage Copy(const QImage& Source, const QRect& Area);

/// The bytes that a copy of Bytes pixel bytes takes up.
std::size_t BlockBytes(std::size_t Bytes);

/// The bytes of blocks kept free for later pictures, at most KeptBytes.
std::size_t FreeBytes();
inline constexpr std::size_t KeptBytes = 256 * 1024;

}  // namespace PictureMemory
