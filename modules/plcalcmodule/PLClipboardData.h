#pragma once

#include "plcalc/BElement.h"
#include "plcalc/Bloque.h"
#include "plcalc/FuncData.h"
#include "plcalc/Subsistema.h"

#include <QByteArray>

#include <memory>
#include <variant>

struct PLTreeNodeObjects;

// A copied node of the PL tree as the clipboard holds it: the node kind (32-bit, little-endian),
// then the object's archive form. A safety function is followed by its subsystems, so that a
// pasted copy is whole. Bytes from the clipboard are outside input: only these four classes
// are read, every count and length is bounded by the bytes left, and anything short, damaged,
// foreign or followed by stray bytes reads as nothing.
class PLClipboardData
{
public:
    // The clipboard format's name.
    static constexpr char MimeType[] = "PL_STD_Data";

    // The record of the object the kind names among the objects; empty for a kind that is
    // not copied or an object that is missing.
    static QByteArray Write(int kind, const PLTreeNodeObjects& objects);
    // What the bytes hold; Kind() is -1 when they hold nothing that can be pasted.
    static PLClipboardData Read(const QByteArray& bytes);

    // The node kind of the object read, -1 for none.
    int Kind() const;
    const PerformanceLevelCalculation::FuncData* Function() const;
    const PerformanceLevelCalculation::Subsistema* Subsystem() const;
    const PerformanceLevelCalculation::Bloque* Block() const;
    const PerformanceLevelCalculation::BElement* Element() const;

private:
    std::variant<std::monostate, std::unique_ptr<PerformanceLevelCalculation::FuncData>,
                 std::unique_ptr<PerformanceLevelCalculation::Subsistema>, PerformanceLevelCalculation::Bloque,
                 PerformanceLevelCalculation::BElement>
        m_object;
};
