#pragma once

#include "blocking/BlockungsDruck.h"

class Drucker;

// Prints a blocking's overview through the page printer, naming the open
// document's file, school, rule file and students. The page printer must hold
// the surface of a confirmed job (both dialogs passed).
class BlockungsDrucker : public BlockungsDruck
{
public:
    explicit BlockungsDrucker(Drucker& drucker)
        : zDrucker(drucker)
    {
    }

    qint64 VerResPoint(double punkte) const override;
    qint64 HorResPoint(double punkte) const override;
    qint64 DruckHoehe() const override;
    qint64 DruckBreite() const override;
    void NaechsteSeite() override;
    void TextSchreiben(const QString& text, qint64 x, qint64 y, qint64 groesse, bool fett) override;
    void TextZentriert(const QString& text, qint64 x, qint64 y, qint64 breite, qint64 groesse) override;
    qint64 TextBreite(const QString& text) const override;

    QString Schulname() const override;
    QString DateiName() const override;
    QString Datum() const override;
    QString HalbjahrKuerzel(qint64 halbjahr) const override;
    QString FachName(const QString& fach) const override;
    QString SchuelerName(qint64 id) const override;
    qint64 SchuelerMitGeschlecht(qint64 geschlecht, const Menge& schueler) const override;
    qint64 KlausurSchueler(const Menge& schueler, const QString& fach) const override;
    qint64 DrittesFach(const Menge& schueler, const QString& fach) const override;
    qint64 ViertesFach(const Menge& schueler, const QString& fach) const override;
    bool MarkierungMoeglich(qint64 markierung, qint64 halbjahr, const QString& fach) const override;

private:
    Drucker& zDrucker;
};
