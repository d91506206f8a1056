#pragma once

#include <QString>
#include <QtGlobal>

namespace vdml {
class CVDMALib;
}

namespace UniversalDbUI {

// One PL source origin of a product database to be replaced by a loaded library: the products
// whose PL source has this kind, file name, library version and CRC32 move to the target.
struct PLSourceOriginChange
{
    qint32 kind = 0;
    QString text; // the origin's library name, for the user
    QString fileName;
    QString version;
    quint32 crc32 = 0;
    const vdml::CVDMALib* library = nullptr;
};

} // namespace UniversalDbUI
