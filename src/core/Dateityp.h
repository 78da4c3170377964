#pragma once

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

// One registered file type: its display name, which is also the text a dialog
// filter shows and the type name reported for a file of the type, its
// extensions and the codes and identifiers declared for it. The desktop here
// knows a file's type by its extension only, so the extensions decide the
// recognition; the Mac codes and the identifiers are kept as declared.
class Dateityp
{
public:
    QString Name;
    // Each extension with its leading point, separated by ";" (".jpg;.jpeg").
    QString Extensions;
    QString MacType;
    QString MacCreator;
    QString MIMEType;
    // True for formats defined by others and for the rule file.
    bool Imported = false;
    QString ConformsTo;
    // Not set at all for the types that declare no identifier.
    std::optional<QString> UTI;

    // The extensions without their points, in lower case ("kvd").
    QStringList Endungen() const;
    // True when the file name carries one of the extensions; letter case
    // does not count.
    bool Passt(const QString& dateiname) const;
    // The dialog name filter of this type: "KUVRA-Datei (*.kvd)".
    QString Namensfilter() const;
};

using DateitypPtr = std::shared_ptr<const Dateityp>;
