#pragma once

#include <QtGlobal>

// The format version of the document file: the one this program writes and
// the newest one every record's reader knows. The records below the document
// take the version as their readers' argument; they know the newest one from
// here, since they cannot include the document's file object.
namespace Dokumentformat
{
// 31: the confirmation text of the language assessment exam and the three
// free texts of the report-card defaults are stored as long texts.
constexpr qint64 Neueste = 31;
} // namespace Dokumentformat
