#pragma once

#include <Kinetext/Platform/kinetextplatformcore_export.h>

#include <QString>

/// The folder under which the program keeps its resources: bitmaps in
/// "bitmaps/NAME.bmp", clips in "sounds/NAME.wav". A program sets it once at
/// start-up (for embedded resources, ":/"); until then it is empty and no
/// resource is found by name.
KINETEXT_PLATFORMCORE_EXPORT void SetResourceFolder(const QString& Folder);
KINETEXT_PLATFORMCORE_EXPORT QString ResourceFolder();

/// The path of the file in the resource subfolder Kind (e.g. "bitmaps") whose
/// name is Name plus Extension, compared without regard to case; empty when
/// there is none or no resource folder is set.
KINETEXT_PLATFORMCORE_EXPORT QString FindResource(const QString& Kind, const QString& Name,
                                                  const QString& Extension);
