#pragma once

#include <Kinetext/Platform/kinetextplatformgraphics_export.h>

#include <QByteArray>
#include <QString>

class TBitmap;

/// Reads the BMP or PNG picture in Data (told apart by their signatures)
/// into Bitmap. Returns an empty string on success; otherwise why the
/// picture is not taken (another format, a broken file, a size over the
/// bitmap limits), and Bitmap is left as it was. A size is read from the
/// header before any pixel, so a small file cannot ask for a huge picture.
KINETEXT_PLATFORMGRAPHICS_EXPORT QString LoadPictureData(const QByteArray& Data, TBitmap& Bitmap);
