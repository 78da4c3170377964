#pragma once

#include "ui/core/ListenModell.h"

// The rows of the hours list: a number cell showing "-" (no course of that
// kind) cannot be edited, and a number the stored signed byte cannot hold is
// refused with the beep, the old value kept.
class Stundenliste : public Listeninhalt
{
    Q_OBJECT
public:
    explicit Stundenliste(QObject* parent);

    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override;
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override;
};
