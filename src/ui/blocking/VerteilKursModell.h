#pragma once

#include "ui/core/ListenModell.h"

#include <QMimeData>
#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <functional>

// The course list of the distribution page: a collapsed row per course group
// and, below an open group, a row per course. Its columns: the name, the
// group's position (hidden), the students, the editable number of courses
// (empty on a course row, which tells the two kinds apart), the course's
// number (hidden) and the check box "neu". A course row can be dragged
// onto another course row; the drag carries the course's students as
// "kuvra.kursschueler", and the window decides what the drop does.
class VerteilKursModell : public Listeninhalt
{
    Q_OBJECT
public:
    enum Spalten { Bezeichnung, Gruppe, Schueler, Kurse, Kurs, Neu };
    static const QString Format;

    explicit VerteilKursModell(QObject* parent = nullptr);

    // A course row: its "Kurse" cell is empty.
    bool IstKurszeile(qint64 zeile) const;

    // The window's answers: the data a row's drag carries (empty: no drag),
    // and a drop of that data on a row.
    std::function<QString(qint64 zeile)> Ziehen;
    std::function<void(qint64 zeile, const QString& daten)> Ablegen;

    Qt::ItemFlags flags(const QModelIndex& index) const override;
    Qt::DropActions supportedDragActions() const override { return Qt::CopyAction; }
    Qt::DropActions supportedDropActions() const override { return Qt::CopyAction; }
    QStringList mimeTypes() const override { return {Format}; }
    QMimeData* mimeData(const QModelIndexList& indizes) const override;
    bool canDropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                         const QModelIndex& eltern) const override;
    bool dropMimeData(const QMimeData* daten, Qt::DropAction aktion, int zeile, int spalte,
                      const QModelIndex& eltern) override;
};
