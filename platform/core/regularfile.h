#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QByteArray>
#include <QString>

/// Bounds on a file that the program reads whole.
namespace FileLimits {
/// Bytes of one file read whole (a form description, a picture): many
/// times the demonstration's form and its largest picture, and little
/// enough that reading it takes moments.
inline constexpr qsizetype kBytes = 16 * 1024 * 1024;
}  // namespace FileLimits

/// Reads the regular file at Path (a resource path ":/..." too) into Bytes,
/// if it holds at most FileLimits::kBytes. A FIFO, device, socket or folder
/// is refused before it is opened, so that the read can neither wait for a
/// writer nor go on without end; so is a longer file. Returns why the file
/// cannot be read, and Bytes is left as it was; an empty string on success.
KINETEXT_PLATFORMCORE_EXPORT QString ReadRegularFile(const QString& Path, QByteArray& Bytes);
