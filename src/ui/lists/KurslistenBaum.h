#pragma once

#include "blocking/Kursauswahl.h"

#include <QAbstractItemModel>
#include <QString>

#include <memory>
#include <vector>

class Blockung;

// The course tree of the course list selection: part-blockings, their course
// groups and the groups' courses of one blocking. Each row carries its level
// and place as roles; the rows are the only record of what the tree shows.
// A part-blocking's or group's children are made from the blocking when the
// row opens (Aufklappen) and dropped again when it closes (Zuklappen), so a
// row opened again shows the blocking as it is then.
class KurslistenBaum : public QAbstractItemModel
{
    Q_OBJECT
public:
    enum Rolle {
        EbeneRolle = Qt::UserRole + 1, // 0 part-blocking, 1 group, 2 course
        TeilRolle,                     // the part-blocking's position (from 0)
        AnzahlRolle,                   // part-blocking: groups made; group: its courses when made
        GruppeRolle,                   // the group's position in its part-blocking (from 0)
        KursRolle,                     // the course's number (from 1)
    };

    explicit KurslistenBaum(QObject* parent = nullptr);
    ~KurslistenBaum() override;

    // Rebuilds the rows: one closed row per part-blocking of the blocking.
    void Aufbauen(const std::shared_ptr<Blockung>& blockung, bool idZeigen);
    // Another object for the same blocking (a saved timetable); the rows stay.
    void SetzeBlockung(const std::shared_ptr<Blockung>& blockung) { zBlockung = blockung; }
    // Makes the rows below a row that opens, once until it closes.
    void Aufklappen(const QModelIndex& index);
    // Removes the rows below a row that closes.
    void Zuklappen(const QModelIndex& index);
    // Writes every course row's label afresh (teacher names).
    void KurseBeschriften();

    // The row's level and place, in the order of the tree (depth first).
    Kursbaumzeile Zeile(const QModelIndex& index) const;
    // Every row of the tree in tree order.
    std::vector<QModelIndex> AlleZeilen() const;

    // The labels of a group and of a course, as the tree shows them.
    static QString Gruppenbeschriftung(const Blockung& blockung, qint64 teil, qint64 gruppe);
    static QString Kursbeschriftung(const Blockung& blockung, const Kursadresse& adresse, bool idZeigen);

    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool hasChildren(const QModelIndex& parent = {}) const override;

private:
    struct Knoten;
    Knoten* KnotenVon(const QModelIndex& index) const;
    void Sammeln(const QModelIndex& eltern, std::vector<QModelIndex>& zeilen) const;

    std::shared_ptr<Blockung> zBlockung;
    bool zIDZeigen = false;
    std::unique_ptr<Knoten> zWurzel;
};
