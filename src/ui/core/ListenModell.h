#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <utility>
#include <vector>

// One column of a list box: its heading, whether it is hidden (a column of
// width 0 that carries data for the window, such as a student's internal
// number or the index that ties the row to its model object), the alignment
// of its texts, and its kind: a text column, a text column that a click opens
// for editing, or a column of check boxes that a click ticks or clears.
struct ListenSpalte
{
    enum class Art { Text, Bearbeitbar, Ankreuzfeld };
    QString Ueberschrift;
    bool Versteckt = false;
    Qt::Alignment Ausrichtung = Qt::AlignLeft | Qt::AlignVCenter;
    Art Typ = Art::Text;
};

// The base of every table model under a list box. The columns are set once,
// at construction (a window names them with a column enum); the owner supplies
// the number of rows and the text of each cell, and drives the change
// notifications when its data changes (ZeilenEinfuegen, ZeilenEntfernen,
// ZeileGeaendert, Neuaufbau), so the model itself listens to nothing.
//
// Numbering: rows and columns count from 0, as the list boxes of the windows
// do. Columns keep the window's numbering with the hidden ones included; the
// view sees the visible columns only, and every hidden column is a role of
// each cell of its row (SpaltenRolle(spalte)), as is every visible one.
// Spalte() and Ansichtsspalte() translate between the two numberings.
//
// Expandable rows: a list box may show a flat list of rows of which some open
// and close like folders. Rows keep their flat position (the children of an
// open row follow it, one level deeper); Tiefe, Aufklappbar and Aufgeklappt
// describe a row, and Aufklappen/Zuklappen, which a model with such rows
// implements (Listeninhalt does), emit ZeileAufgeklappt/ZeileZugeklappt.
class ListenModell : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Rolle {
        TiefeRolle = Qt::UserRole,
        AufklappbarRolle,
        AufgeklapptRolle,
        // SpaltenRolle(spalte): the text of column spalte of the cell's row.
        ErsteSpaltenRolle = Qt::UserRole + 16,
    };
    static int SpaltenRolle(qint64 spalte) { return ErsteSpaltenRolle + int(spalte); }

    explicit ListenModell(QList<ListenSpalte> spalten, QObject* parent = nullptr);

    // What the owner supplies. Spalte counts all columns, hidden ones included.
    virtual qint64 Zeilenzahl() const = 0;
    virtual QString Text(qint64 zeile, qint64 spalte) const = 0;
    virtual bool Fett(qint64 zeile, qint64 spalte) const;
    // Cells that the window may open for editing; TextSetzen takes the edited
    // text back and answers whether it was taken.
    virtual bool Bearbeitbar(qint64 zeile, qint64 spalte) const;
    virtual bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text);
    // The check boxes of the check-box columns; AnkreuzenSetzen answers
    // whether the new state was taken.
    virtual bool Angekreuzt(qint64 zeile, qint64 spalte) const;
    virtual bool AnkreuzenSetzen(qint64 zeile, qint64 spalte, bool angekreuzt);

    virtual qint64 Tiefe(qint64 zeile) const;
    virtual bool Aufklappbar(qint64 zeile) const;
    virtual bool Aufgeklappt(qint64 zeile) const;
    virtual void Aufklappen(qint64 zeile);
    virtual void Zuklappen(qint64 zeile);
    void Umklappen(qint64 zeile);

    // The columns in the window's numbering.
    qint64 Spaltenzahl() const { return zSpalten.size(); }
    const ListenSpalte& SpalteBeschreibung(qint64 spalte) const { return zSpalten.at(spalte); }
    // The window's column of a view column, and the view column of a window's
    // column (-1 for a hidden or unknown one).
    qint64 Spalte(int ansichtsspalte) const;
    int Ansichtsspalte(qint64 spalte) const;

    // Change notifications, driven by the owner: the owner changes its data
    // inside aenderung, between the model's announcements.
    template <class Aenderung>
    void ZeilenEinfuegen(qint64 erste, qint64 anzahl, Aenderung&& aenderung)
    {
        if (anzahl <= 0)
            return std::forward<Aenderung>(aenderung)();
        beginInsertRows({}, int(erste), int(erste + anzahl - 1));
        std::forward<Aenderung>(aenderung)();
        endInsertRows();
    }
    template <class Aenderung>
    void ZeilenEntfernen(qint64 erste, qint64 anzahl, Aenderung&& aenderung)
    {
        if (anzahl <= 0)
            return std::forward<Aenderung>(aenderung)();
        beginRemoveRows({}, int(erste), int(erste + anzahl - 1));
        std::forward<Aenderung>(aenderung)();
        endRemoveRows();
    }
    template <class Aenderung>
    void Neuaufbau(Aenderung&& aenderung)
    {
        beginResetModel();
        std::forward<Aenderung>(aenderung)();
        endResetModel();
    }
    // The texts of one row, of one cell, or of every row have changed.
    void ZeileGeaendert(qint64 zeile);
    void ZelleGeaendert(qint64 zeile, qint64 spalte);
    void AllesGeaendert();

    int rowCount(const QModelIndex& parent = {}) const final;
    int columnCount(const QModelIndex& parent = {}) const final;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    void ZeileAufgeklappt(qint64 zeile);
    void ZeileZugeklappt(qint64 zeile);

private:
    QList<ListenSpalte> zSpalten;
    std::vector<qint64> zSichtbar; // window's column of each view column
};

// A list model that keeps the texts itself, for windows that fill their list
// row by row and read data back from its (hidden) cells. Rows added while an
// expandable row opens (in the handler of ZeileAufgeklappt) go below that row,
// one level deeper, in the order added; closing the row removes them again.
class Listeninhalt : public ListenModell
{
    Q_OBJECT
public:
    using ListenModell::ListenModell;

    // Appends a row (during an opening: below the opening row's children) and
    // returns its position. Missing texts are empty, surplus ones dropped.
    qint64 NeueZeile(const QStringList& texte = {}, bool aufklappbar = false);
    // Inserts a row at position zeile (0 to Zeilenzahl), on the level of the
    // row it pushes down.
    void ZeileEinfuegen(qint64 zeile, const QStringList& texte = {}, bool aufklappbar = false);
    // Removes a row and the children of an open one.
    void ZeileEntfernen(qint64 zeile);
    void AllesLoeschen();

    // Texts outside the list read as empty; writes outside it are ignored.
    QString Zelle(qint64 zeile, qint64 spalte) const { return Text(zeile, spalte); }
    void SetzeZelle(qint64 zeile, qint64 spalte, const QString& text);
    void SetzeFett(qint64 zeile, qint64 spalte, bool fett);

    qint64 Zeilenzahl() const override { return qint64(zZeilen.size()); }
    QString Text(qint64 zeile, qint64 spalte) const override;
    bool Fett(qint64 zeile, qint64 spalte) const override;
    bool Bearbeitbar(qint64 zeile, qint64 spalte) const override;
    bool TextSetzen(qint64 zeile, qint64 spalte, const QString& text) override;
    bool Angekreuzt(qint64 zeile, qint64 spalte) const override;
    bool AnkreuzenSetzen(qint64 zeile, qint64 spalte, bool angekreuzt) override;
    // Ticks or clears a check box as the window's own change (announced).
    void SetzeAngekreuzt(qint64 zeile, qint64 spalte, bool angekreuzt);

    qint64 Tiefe(qint64 zeile) const override;
    bool Aufklappbar(qint64 zeile) const override;
    bool Aufgeklappt(qint64 zeile) const override;
    void Aufklappen(qint64 zeile) override;
    void Zuklappen(qint64 zeile) override;

private:
    struct Zeile
    {
        QStringList texte;
        std::vector<bool> fett;
        std::vector<bool> angekreuzt;
        qint64 tiefe = 0;
        bool aufklappbar = false;
        bool aufgeklappt = false;
    };
    bool Gueltig(qint64 zeile) const { return zeile >= 0 && zeile < Zeilenzahl(); }
    bool GueltigeZelle(qint64 zeile, qint64 spalte) const;
    Zeile NeueZeileMit(const QStringList& texte, bool aufklappbar, qint64 tiefe) const;
    // The position after the last descendant of the row.
    qint64 EndeDerKinder(qint64 zeile) const;
    void Einfuegen(qint64 zeile, Zeile neu);

    std::vector<Zeile> zZeilen;
    // The row that is opening (-1 when none): new rows go below it.
    qint64 zOeffnend = -1;
};
