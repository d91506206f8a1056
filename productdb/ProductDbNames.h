#pragma once

#include <QString>
#include <QStringList>

// Table and column names of a product database, as they stand in the file.
namespace UniversalDb::ProductDbNames {

inline const QString CONFIGURATION = QStringLiteral("CONFIGURATION");
inline const QString PRODUCTS = QStringLiteral("PRODUCTS");
inline const QString ACCESSORIES = QStringLiteral("ACCESSORIES");
inline const QString FAMILY_ACCESSORIES = QStringLiteral("FAMILY_ACCESSORIES");
inline const QString ACCESSORIES_LISTS = QStringLiteral("ACCESSORIES_LISTS");
inline const QString ACCLISTS_CONTENTS = QStringLiteral("ACCLISTS_CONTENTS");
inline const QStringList AllTables{CONFIGURATION, PRODUCTS, ACCESSORIES, FAMILY_ACCESSORIES, ACCESSORIES_LISTS,
                                   ACCLISTS_CONTENTS};

inline const QString AllowEditAcc = QStringLiteral("AllowEditAcc");
inline const QString AllowEditAccLists = QStringLiteral("AllowEditAccLists");
inline const QString AllowEditProducts = QStringLiteral("AllowEditProducts");
inline const QString ControlVersion = QStringLiteral("ControlVersion");
inline const QString SchemaVersion = QStringLiteral("SchemaVersion");

inline const QString IdOfProduct = QStringLiteral("IdOfProduct");
inline const QString IdOfAccList = QStringLiteral("IdOfAccList");
inline const QString ElementType = QStringLiteral("ElementType");
inline const QString Manufacturer = QStringLiteral("Manufacturer");
inline const QString Description = QStringLiteral("Description");
inline const QString Reference = QStringLiteral("Reference");
inline const QString ImagePathOrURL = QStringLiteral("ImagePathOrURL");
inline const QString DocumentationURL = QStringLiteral("DocumentationURL");
inline const QString CertificateURL = QStringLiteral("CertificateURL");
inline const QString PLSource = QStringLiteral("PLSource");
inline const QString PLSourceName = QStringLiteral("PLSourceName");
inline const QString PLSourceFileName = QStringLiteral("PLSourceFileName");
inline const QString PLSourceCRC32 = QStringLiteral("PLSourceCRC32");
inline const QString PLSourceLink = QStringLiteral("PLSourceLink");
inline const QString PLSourceVer = QStringLiteral("PLSourceVer");
inline const QString ValidationSourceFileName = QStringLiteral("ValidationSourceFileName");
inline const QString ValidationId = QStringLiteral("ValidationId");

inline const QString IdOfAccessory = QStringLiteral("IdOfAccessory");
inline const QString IdOfFamily = QStringLiteral("IdOfFamily");
inline const QString AppliesToElementType = QStringLiteral("AppliesToElementType");
inline const QString Name = QStringLiteral("Name");
inline const QString NameOfList = QStringLiteral("NameOfList");
inline const QString Quantity = QStringLiteral("Quantity");

} // namespace UniversalDb::ProductDbNames
