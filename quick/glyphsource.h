#pragma once

#include <QString>
#include <QUrl>

class TBitmap;

/// Reads the picture at Url (qrc:, file:, or a local path; BMP or PNG) into
/// Glyph. Returns an empty string on success; otherwise why the picture
/// could not be read, and Glyph is left as it was.
QString LoadGlyph(const QUrl& Url, TBitmap& Glyph);
