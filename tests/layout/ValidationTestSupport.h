#pragma once

#include "layout/CValidableElement.h"

#include <memory>

namespace ValidationTest {

using LayoutMatrixSpace::ValidationParam;
using LayoutMatrixSpace::ValidationParamList;

inline std::unique_ptr<ValidationParam> makeTest(long number, ValidationParam::testType type, const char* description,
                                                 int passed = 0, const char* note = "")
{
    auto test = std::make_unique<ValidationParam>();
    test->SetTestNum(number);
    test->SetType(type);
    test->SetDescription(QString::fromUtf8(description));
    test->SetMethod(QStringLiteral("by hand"));
    test->SetPassed(passed);
    test->SetNote(QString::fromUtf8(note));
    return test;
}

// Three tests of every type; the I/O check is the one passed.
inline ValidationParamList threeTests()
{
    ValidationParamList list;
    list.push_back(makeTest(5, ValidationParam::Abnormal, "Open the door while running", 0, "door jammed"));
    list.push_back(makeTest(9, ValidationParam::Normal, "Start after reset"));
    list.push_back(makeTest(2, ValidationParam::IOCheck, "Input wiring", 1));
    return list;
}

// The tests as an element that has not run them holds them: not passed, without notes.
inline ValidationParamList untested(const ValidationParamList& tests)
{
    ValidationParamList copies;
    for (const auto& test : tests) {
        copies.push_back(std::make_unique<ValidationParam>(*test));
        copies.back()->SetPassed(0);
        copies.back()->SetNote(QString());
    }
    return copies;
}

// All six fields, which operator== does not compare all of.
inline bool sameFields(const ValidationParam& a, const ValidationParam& b)
{
    return a == b && a.GetPassed() == b.GetPassed() && a.GetNote() == b.GetNote();
}

inline bool sameLists(const ValidationParamList& a, const ValidationParamList& b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](const auto& x, const auto& y) { return sameFields(*x, *y); });
}

} // namespace ValidationTest
