#pragma once

#include <QByteArray>
#include <QFileDevice>
#include <QString>

/// Throws ERenderError unless Path is a regular file or nothing yet. A
/// device, FIFO, socket or directory there, or a link to one, is refused:
/// the render's file replaces whatever is at Path when it is done.
void CheckFileOutput(const QString& Path);

/// Writes Bytes to File at the position of its system handle, past Qt's
/// buffer, which is flushed first. Throws ERenderError naming Path and the
/// system's reason ("No space left on device") when not all are written.
void WriteAll(QFileDevice& File, const QByteArray& Bytes, const QString& Path);

/// The reason File's last operation failed, as the system words it.
QString FailureOf(const QFileDevice& File);
