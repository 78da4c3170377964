#pragma once

#include "student/FachDaten.h"
#include "student/Kurs.h"

#include <QPoint>
#include <QStringList>
#include <QWidget>
#include <QtGlobal>

#include <memory>

class Listenfeld;
class Listeninhalt;
class Notensystem;
class QLabel;
class QLineEdit;
class QTextEdit;
class Schueler;

// The borderless box that edits one course of the working copy in full: its
// grade, absences and unexcused absences, the markings the subject and the
// course carry (shown only), one grade per kind of additional grade of the
// document, and the notes. Each field writes into the course when it is
// left; a refused value sounds the beep and the stored one comes back, and
// an hours field that holds no hours says why, as the cells do. The
// box closes as soon as it loses the activation (a click anywhere else), and
// then reports what changed: to the copy (its change flags) and with
// Geschlossen to the grid that opened it.
class Kursinhalt : public QWidget
{
    Q_OBJECT
public:
    // position: the screen point of the box's top-left corner.
    Kursinhalt(Schueler& schueler, FachDatenPtr fach, qint64 halbjahr, QPoint position, QWidget* parent = nullptr);
    ~Kursinhalt() override;

    QLabel* LabelFach() const { return zLabelFach; }
    QLineEdit* TextFieldNote() const { return zNote; }
    QLineEdit* TextFieldFehl() const { return zFehl; }
    QLineEdit* TextFieldUFehl() const { return zUFehl; }
    Listenfeld* ListboxMarkierung() const { return zMarkierung; }
    Listenfeld* ListboxZusatzNoten() const { return zZusatzNoten; }
    QTextEdit* TextAreaZusatzText() const { return zZusatzText; }
    QStringList Markierungen() const;
    QLabel* LabelZusatznoten() const { return zLabelZusatznoten; }
    QLabel* LabelZusatzText() const { return zLabelZusatzText; }

    // The focus-loss handling of a field (grade, absences, notes): stores
    // its value in the course; false when the value is refused.
    bool FeldVerlassen(QObject* feld);
    // Whether the field that had the focus when the box closed refused what
    // it held: the course keeps what it stored.
    bool Abgelehnt() const { return zAbgelehnt; }
    // The end of an in-place edit of an additional grade (column 1).
    void ZusatzNoteBearbeitet(qint64 zeile);

signals:
    // Sent once, when the box closes after a change: noteAnders when the
    // grade's text was changed, false when only other content was.
    void Geschlossen(bool noteAnders);

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;
    void closeEvent(QCloseEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;

private:
    void Aufbauen();
    void MarkierungenFuellen();
    void ZusatzNotenFuellen();
    void UntenAnordnen();
    // The focus-loss handling of each field; false when the value is refused.
    bool NoteSpeichern();
    // The absences (zFehl) or the unexcused absences (zUFehl).
    bool StundenSpeichern(QLineEdit* feld);
    void ZusatzTextSpeichern();
    // A refused field takes the focus back.
    void FokusZurueck(QWidget* feld);
    void NoteFaerben();

    Schueler& zSchueler;
    FachDatenPtr zFachDaten;
    KursPtr zKurs;
    QString zFach;
    std::shared_ptr<Notensystem> zNotensystem;
    qint64 zSemester;
    bool zAnders = false;
    bool zNoteAnders = false;
    bool zFuellen = false;
    bool zGeschlossen = false;
    bool zAbgelehnt = false;

    QLabel* zLabelFach = nullptr;
    QLineEdit* zNote = nullptr;
    QLineEdit* zFehl = nullptr;
    QLineEdit* zUFehl = nullptr;
    Listenfeld* zMarkierung = nullptr;
    Listeninhalt* zMarkierungInhalt = nullptr;
    QLabel* zLabelZusatznoten = nullptr;
    Listenfeld* zZusatzNoten = nullptr;
    Listeninhalt* zZusatzNotenInhalt = nullptr;
    QLabel* zLabelZusatzText = nullptr;
    QTextEdit* zZusatzText = nullptr;
};
