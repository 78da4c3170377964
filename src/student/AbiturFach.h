#pragma once

#include <QString>

#include <memory>

// One of the four Abitur examination subjects of a student.
class AbiturFach
{
public:
    // Subject 4 is the oral examination subject: its oral examination is set
    // from the start.
    explicit AbiturFach(qint64 nummer);

    // An oral examination is set or chosen voluntarily.
    bool WirdGeprueft() const { return angesetzt || freiwillig; }
    // The oral grade while an oral examination takes place; else empty.
    QString NoteMuendlich() const;
    void SetzeMuendlicheNote(const QString& note) { zNoteMuendlich = note; }
    // Values in the grade system of the Abitur, never below 0; the oral one is
    // 0 without an oral examination.
    qint64 WertSchriftlich() const;
    qint64 WertMuendlich() const;

    QString Kuerzel;
    bool angesetzt = false;
    bool freiwillig = false;
    QString NoteSchriftlich;
    qint64 Nummer = 0;

private:
    QString zNoteMuendlich;
};

using AbiturFachPtr = std::shared_ptr<AbiturFach>;
