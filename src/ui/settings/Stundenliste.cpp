#include "ui/settings/Stundenliste.h"

#include "core/Dialoge.h"
#include "ui/settings/Stundenangebot.h"

namespace
{
ListenSpalte NeueSpalte(const char* ueberschrift, Qt::Alignment ausrichtung,
                        ListenSpalte::Art art = ListenSpalte::Art::Text, bool versteckt = false)
{
    ListenSpalte s;
    s.Ueberschrift = QString::fromUtf8(ueberschrift);
    s.Ausrichtung = ausrichtung | Qt::AlignVCenter;
    s.Typ = art;
    s.Versteckt = versteckt;
    return s;
}
} // namespace

Stundenliste::Stundenliste(QObject* parent)
    : Listeninhalt({NeueSpalte("", Qt::AlignLeft, ListenSpalte::Art::Text, true), NeueSpalte(" ", Qt::AlignRight),
                    NeueSpalte("Fachangebot der Schule", Qt::AlignRight),
                    NeueSpalte("LK", Qt::AlignHCenter, ListenSpalte::Art::Ankreuzfeld),
                    NeueSpalte("LKStd", Qt::AlignHCenter, ListenSpalte::Art::Bearbeitbar),
                    NeueSpalte("GKStd", Qt::AlignHCenter, ListenSpalte::Art::Bearbeitbar)},
                   parent)
{
}

bool Stundenliste::Bearbeitbar(qint64 zeile, qint64 spalte) const
{
    // The advanced-course hours only while the course is offered; the
    // basic-course hours always, also after a "0" has shown as "-".
    return Listeninhalt::Bearbeitbar(zeile, spalte) &&
        (spalte == 5 || (spalte == 4 && Zelle(zeile, spalte) != Stundenangebot::kKeine));
}

bool Stundenliste::TextSetzen(qint64 zeile, qint64 spalte, const QString& text)
{
    if ((spalte == 4 || spalte == 5) && !Stundenangebot::WertErlaubt(text)) {
        Dialoge::Signalton();
        return false;
    }
    return Listeninhalt::TextSetzen(zeile, spalte, text);
}
