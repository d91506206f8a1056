#pragma once

#include "layout/CLayoutSafetyRelay.h"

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

inline QString paramsText(const std::map<quint32, QString>& params)
{
    QStringList entries;
    for (const auto& [id, text] : params)
        entries << QStringLiteral("%1=%2").arg(id).arg(text);
    return entries.join(u',');
}

// The fields that the relay's level and its labelled element hold, one line each, so that
// two relays compare with a readable difference.
inline QStringList relayFields(const CLayoutSafetyRelay& relay)
{
    const QRect& picture = relay.GetPictureRect();
    CParamData::ParamMap inputs;
    CParamData::ParamMap outputs;
    relay.GetParamMap(CParamData::InputParams, inputs);
    relay.GetParamMap(CParamData::OutputParams, outputs);
    QStringList fields{
        QStringLiteral("label colour %1 option %2")
            .arg(relay.GetLabelColor(), 6, 16, QLatin1Char('0'))
            .arg(relay.GetLabelOpt()),
        QStringLiteral("picture box %1,%2,%3,%4")
            .arg(picture.left())
            .arg(picture.top())
            .arg(picture.width())
            .arg(picture.height()),
        QStringLiteral("user code %1").arg(relay.GetUserCode()),
        QStringLiteral("parameters %1 | %2").arg(paramsText(inputs), paramsText(outputs)),
        QStringLiteral("PLC values %1 | %2")
            .arg(paramsText(relay.GetRelayParamValuesInput().GetMap()),
                 paramsText(relay.GetRelayParamValuesOutput().GetMap())),
        QStringLiteral("validated %1 drawing %2 software %3 comments %4|%5|%6")
            .arg(relay.GetFuncvalidation())
            .arg(relay.GetDrawingValidation())
            .arg(relay.GetSoftValidation())
            .arg(relay.GetFuncValComment(), relay.GetTestValComment(), relay.GetTestOtherComment())};
    for (const auto& test : relay.GetValidationParams())
        fields << QStringLiteral("test %1 passed %2 %3")
                      .arg(test->GetTestNum())
                      .arg(test->GetPassed())
                      .arg(test->GetDescription());
    for (const auto& accessory : relay)
        fields << QStringLiteral("accessory %1 x%2").arg(accessory->GetReference()).arg(accessory->GetQuantity());
    for (const auto& [sfId, pairs] : relay.GetSFTable().GetTable()) {
        QStringList ios;
        for (const auto& [input, output] : pairs)
            ios << QStringLiteral("%1>%2").arg(input).arg(output);
        fields << QStringLiteral("function %1: %2").arg(sfId).arg(ios.join(u' '));
    }
    return fields;
}

} // namespace SafetyRelayTest
