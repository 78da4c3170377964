#pragma once

#include <QMenu>
#include <QtGlobal>

class Kursgruppe;

// The pop-up menu of the courses of a course group that lie in one block,
// one entry "Kurs Nr.<i> - <n> Schüler*innen" per course, i its position in
// the group and n its number of students. The blocking window reads the
// course's position back out of the entry's text: it drops "Kurs Nr." and
// reads the number before the first "-", so the text's form is fixed.
class KursNummernMenue : public QMenu
{
    Q_OBJECT

public:
    KursNummernMenue(const Kursgruppe& gruppe, qint64 block, QWidget* parent = nullptr);
};
