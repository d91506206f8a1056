#pragma once

#include "layout/CLayoutSafetyRelay.h"

#include "LayoutArchiveTestSupport.h"
#include "ValidationTestSupport.h"

#include <QStringList>

namespace SafetyRelayTest {

using namespace LayoutMatrixSpace;

// Every field of the relay's own level and of its labelled element, apart from the defaults.
inline void fillRelay(CLayoutSafetyRelay& relay)
{
    relay.SetLabelBkColor(0x00102030);
    relay.SetLabelOpt(2);
    relay.SetPictureRect(QRect(5, 6, 70, 80));
    relay.SetUserCode(QStringLiteral("-K1"));
    relay.AddParam(QStringLiteral("Start"), CParamData::InputParams);
    relay.AddParam(QStringLiteral("E-Stop"), CParamData::InputParams);
    relay.AddParam(QStringLiteral("Contactor"), CParamData::OutputParams);
    relay.GetRelayParamValuesInput().Add(1, QStringLiteral("I0.1"));
    relay.GetRelayParamValuesOutput().Add(1, QStringLiteral("Q0.4"));
    relay.SetFuncValidation(1);
    relay.SetTestValComment(QStringLiteral("passed on site"));
    relay.GetValidationParams().push_back(ValidationTest::makeTest(4, ValidationParam::IOCheck, "Wiring", 1));
    auto accessory = std::make_unique<CProductGenericData>();
    accessory->SetReference(QStringLiteral("PNOZ-X"));
    accessory->SetQuantity(2);
    relay.CAccesoryList::Add(std::move(accessory));
    relay.IdRefAdd(77);
    relay.GetSFTable().Add(2, 10, 20);
    relay.GetSFTable().Add(2, 11, 20);
    relay.GetSFTable().Add(5, 10, 21);
}

inline QString valuesText(const PLCCfgParams& values)
{
    QStringList entries;
    for (const auto& [id, text] : values.GetMap())
        entries << QStringLiteral("%1=%2").arg(id).arg(text);
    return entries.join(u',');
}

// The fields that the relay's level and its labelled element hold, one line each, so that
// two relays compare with a readable difference.
inline QStringList relayFields(const CLayoutSafetyRelay& relay)
{
    QStringList fields = LayoutArchiveTest::labelFieldList(relay);
    fields << QStringLiteral("label option %1").arg(relay.GetLabelOpt())
           << QStringLiteral("user code %1").arg(relay.GetUserCode()) << LayoutArchiveTest::paramFieldList(relay)
           << QStringLiteral("PLC values %1 | %2")
                  .arg(valuesText(relay.GetRelayParamValuesInput()), valuesText(relay.GetRelayParamValuesOutput()))
           << LayoutArchiveTest::validationFieldList(relay) << LayoutArchiveTest::accessoryFieldList(relay);
    for (const auto& [sfId, pairs] : relay.GetSFTable().GetTable()) {
        QStringList ios;
        for (const auto& [input, output] : pairs)
            ios << QStringLiteral("%1>%2").arg(input).arg(output);
        fields << QStringLiteral("function %1: %2").arg(sfId).arg(ios.join(u' '));
    }
    return fields;
}

} // namespace SafetyRelayTest
