#pragma once

#include <QString>

class Fremdsprachen;
class Kurs;
class Kursgruppe;
class Menge;

// The translation of the program's subject abbreviations and course data into
// the codes that SchILD and ASDPC expect in their exchange files. The
// suffixes "-V", "-Z" and "-P" mark variants of a base subject (the text in
// front of the suffix). Comparisons ignore letter case; results keep the
// letter case of their arguments.
namespace SchildAnpassung
{
// The SchILD course kind of a student's course: "LK1", "LK2", "GKS" by the
// markings 1, 2, 5; else "VTF" for "-V" anywhere, "ZK" and "PJK" for "-Z" and
// "-P" after the first character; else "GKM".
QString SchildKursArt(const QString& fach, const Kurs& kurs);
// The SchILD subject of one student ("IP"/"VP" → "IV", "X-V" → "VX_X",
// "X-Z" → "X", a new foreign language → its first letter + "0", a continued
// one → the abbreviation + the class in which the student began it (at least
// 5), anything else unchanged). sprachen may be nullptr (no languages).
QString SchildFachErsetzen(const QString& fach, const Fremdsprachen* sprachen);
// The same for a group of students (internal numbers): a continued foreign
// language gets the earliest class in which they began it (FSMitZusatz).
QString SchildFachErsetzen(const QString& fach, const Menge& schueler);
// The two-digit ASDPC course-kind key of a course group: "77" for "-V",
// "78" for "-P", "76" for "-Z", "72" for an LK group, else "71".
QString SchildKursArtSchluessel(const Kursgruppe& gruppe);
// The abbreviation of a continued foreign language followed by the earliest
// class (5 to 9) in which the students of the set began it before the upper
// stage; unchanged when none has it or all began in class 10 or later.
// Elements that name no student of the document are passed over.
QString FSMitZusatz(const QString& fach, const Menge& schueler);
} // namespace SchildAnpassung
