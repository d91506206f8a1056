#pragma once

#include "layout/IOSSD.h"
#include "platform/CRuntimeClass.h"

#include <QByteArrayView>

namespace LayoutMatrixSpace {

// The OSSD that collections create: a name, stored with its own class record.
class IOSSDBase : public IOSSD, public CObject
{
    QENTAR_DECLARE_SERIAL(IOSSDBase)

public:
    IOSSDBase() = default;
    // An 8-bit name: UTF-8, or Windows-1252 where it is not valid UTF-8.
    explicit IOSSDBase(QByteArrayView name);
    IOSSDBase(const IOSSDBase& source) = default;
    IOSSDBase& operator=(const IOSSDBase& source) = default;

    void Rename(const QString& name) override { m_name = name; }
    QString GetName() const override { return m_name; }
    // The class record, then the name; a name stored in the 8-bit form reads as well.
    void Serialize(CArchive& ar) override;

private:
    QString m_name;
};

} // namespace LayoutMatrixSpace
