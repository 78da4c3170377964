#pragma once

#include "blocking/Blockung.h"
#include "core/Auftrag.h"

#include <QByteArray>
#include <QString>

#include <memory>

// Reading a timetable file of the timetable program into a blocking as a job,
// so that a large file shows its progress and can be cancelled: one slice
// reads the file, one parses it, then each slice checks a share of its
// elements. Nothing is asked or changed during the run; the window calls
// Uebernehmen once it has ended as finished.
class StundenplanLauf : public Auftrag
{
    Q_OBJECT

public:
    // The elements one slice checks.
    static constexpr qint64 kJeScheibe = 250;
    // The counter runs from 0 to kGesamt over the whole run.
    static constexpr qint64 kGesamt = 1000;

    StundenplanLauf(BlockungPtr blockung, const QString& pfad, QObject* eltern = nullptr);
    ~StundenplanLauf() override;

    // After a finished run: the message of a file that could not be read or
    // parsed (then nothing is to take over), empty otherwise.
    QString Meldung() const { return zMeldung; }
    // After a finished run without Meldung: Blockung::JSONImport's last part
    // (report, question, the timetables put in place); false when nothing
    // changed.
    bool Uebernehmen();

protected:
    bool Schritt() override;
    void Abschliessen(Ende ende) override;

private:
    BlockungPtr zBlockung;
    QString zPfad;
    QString zMeldung;
    QByteArray zBytes;
    bool zGelesen = false;
    std::unique_ptr<Blockung::Planimport> zImport;
};
