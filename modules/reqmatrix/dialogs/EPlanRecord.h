#pragma once

#include <QString>

namespace LayoutMatrixSpace {
class CLayoutElement;
}

// One row of an E-Plan I/O list: the element it addresses and the values it carries.
struct EPlanRecord
{
    enum Kind { Output = 0, Input = 1, Reset = 2, Feedback = 3, Unidentified = 4 };

    // The matched element; null until matched.
    LayoutMatrixSpace::CLayoutElement* element = nullptr;
    int kind = Unidentified;
    int id = 0;
    QString userCode;
    QString reference;
    QString manufacturer;
    QString inputModule;
    QString outputModule;
    // -1 for an empty cell.
    int channelNumber = -1;
    QString location;
    QString module;
    QString slot;
    // The page number before its first ".".
    QString automatismPage;
    QString electricalPage;
    QString description;
};
