#pragma once

#include <QByteArray>

class Formular;

// The preview a form file carries: the form's current page drawn as printed
// and halved (297 × 421 pixels for A4), as JPEG at quality 100, with the
// data area drawn for no student, so that a form passed on carries no
// student's data.
namespace FormularVorschau
{
// Empty when the page cannot be drawn (a broken picture, say) or coded.
QByteArray Jpeg(Formular& formular);
} // namespace FormularVorschau
