#include "LayoutArchiveTestSupport.h"
#include "ValidationTestSupport.h"

#include "layout/CLayoutAuxRelay.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutInputElement.h"
#include "layout/CLayoutOutputElement.h"
#include "layout/CLayoutResetElement.h"

#include <gtest/gtest.h>

using namespace LayoutArchiveTest;
using namespace ValidationTest;

namespace {

QString addInfoField(const char* name, const elementAddInfo* info)
{
    return QStringLiteral("%1: channels %2,%3 addresses %4|%5 module %6 slot %7 fault %8 stop %9 pages %10|%11 "
                          "feedback %12 discrepancy %13")
        .arg(QLatin1String(name))
        .arg(info->GetChNumber())
        .arg(info->GetChNumber2())
        .arg(info->GetIOModule(), info->GetIOModule2(), info->GetModule(), info->GetSlot(), info->GetCompRefFault())
        .arg(info->GetCtrlStopTime())
        .arg(info->GetAutomatismPage(), info->GetElectricalPage(), info->GetFbckDiscRefs())
        .arg(info->GetFbckDiscTime());
}

QStringList paramFields(const char* name, const PLCCfgParams* params)
{
    QStringList fields;
    for (const auto& [id, value] : params->GetMap())
        fields << QStringLiteral("%1 %2 %3").arg(QLatin1String(name)).arg(id).arg(value);
    return fields;
}

QStringList feedbackFields(const COutputFeedbackInfo& element)
{
    return QStringList{QStringLiteral("feedback %1").arg(element.GetFeebackVal())}
        + paramFields("PLC feedback parameter", element.GetPLCFeedbackParams())
        << addInfoField("output info", element.GetAddInfo()) << addInfoField("feedback info", element.GetAddFbInfo());
}

QStringList typedFields(const CLayoutTypedElement& element)
{
    return QString::fromStdString(typedElementFields(element)).split(QLatin1Char('\n'));
}

std::string join(const QStringList& fields)
{
    return fields.join(QLatin1Char('\n')).toStdString();
}

QStringList ossdFieldList(const CollectionOfOSSDs& ossds)
{
    QStringList fields;
    for (const auto& [id, ossd] : ossds)
        fields << QStringLiteral("OSSD %1 %2").arg(id).arg(ossd->GetName());
    return fields;
}

std::string inputFields(const CLayoutInputElement& input)
{
    return join(typedFields(input) << subsystemsField(input) << accessoryFieldList(input)
                                   << QStringLiteral("output id %1 reset %2").arg(input.GetOutputId()).arg(input.IsAutoReset())
                                   << addInfoField("input info", input.GetAddInfo()) << ossdFieldList(input.GetOSSDs()));
}

std::string outputFields(const CLayoutOutputElement& output)
{
    return join(typedFields(output) << subsystemsField(output) << accessoryFieldList(output)
                                    << QStringLiteral("input id %1").arg(output.GetInputId()) << feedbackFields(output));
}

std::string relayFields(const CLayoutAuxRelay& relay)
{
    return join(typedFields(relay) << subsystemsField(relay) << accessoryFieldList(relay) << feedbackFields(relay));
}

std::string resetFields(const CLayoutResetElement& reset)
{
    return join(typedFields(reset) << addInfoField("reset info", reset.GetAddInfo()));
}

// The forms of the additional infos the fixtures hold.
enum class AddInfoForm { none, olderOneChannel, olderTwoChannels, current };

elementAddInfo fixtureAddInfo(AddInfoForm form, int channel, const char* address)
{
    elementAddInfo info;
    if (form == AddInfoForm::none)
        return info;
    info.SetChNumber(channel);
    info.SetIOModule(QLatin1String(address));
    info.SetModule(QStringLiteral("DI16"));
    info.SetSlot(QStringLiteral("3"));
    if (form != AddInfoForm::olderOneChannel)
        info.SetChNumber2(channel + 1);
    if (form != AddInfoForm::current) {
        // Older files held page numbers: automatism 0 (none), electrical 12.
        info.SetElectricalPage(QStringLiteral("12"));
        return info;
    }
    info.SetCompRefFault(QStringLiteral("K1 fault"));
    info.SetCtrlStopTime(250);
    info.SetAutomatismPage(QStringLiteral("A-12"));
    info.SetElectricalPage(QStringLiteral("E-7"));
    info.SetFbckDiscRefs(QStringLiteral("Q0.4,Q0.5"));
    info.SetFbckDiscTime(40);
    return info;
}

AddInfoForm formOf(int schema, int olderFrom, int twoChannelsFrom, int currentFrom)
{
    if (schema >= currentFrom)
        return AddInfoForm::current;
    if (schema >= twoChannelsFrom)
        return AddInfoForm::olderTwoChannels;
    return schema >= olderFrom ? AddInfoForm::olderOneChannel : AddInfoForm::none;
}

// The levels up to the typed element's, as make-element-fixtures.py writes them.
void fixtureTyped(CLayoutTypedElement& element, elementDbTypes type, const char* description)
{
    fixtureLabelledElement(element, 3, type, description);
    element.SetPLC(7, 0);
    element.SetFuncValidation(1);
    element.SetSoftValidation(1);
    element.SetFuncValComment(QStringLiteral("checked"));
    element.SetTestOtherComment(QStringLiteral("by QA"));
    element.SetUserCode(QStringLiteral("B1"));
    element.GetValidationParams().push_back(makeTest(1, ValidationParam::Normal, "Emergency stop", 1, "seen"));
    element.GetPLCParams()->Add(1, QStringLiteral("I0.1"));
}

void fixtureInput(CLayoutInputElement& input, int schema)
{
    fixtureTyped(input, 2, "Light curtain");
    input.IdRefAdd(4);
    input.IdRefAdd(9);
    input.SetOutputId(40);
    input.SetReset(1);
    const elementAddInfo info = fixtureAddInfo(formOf(schema, 3, 4, 5), 1, "I0.1");
    input.SetAddInfo(&info);
    if (schema >= 6) {
        // Ids 1 and 3: the stored ids are kept, not renumbered.
        CollectionOfOSSDs& ossds = input.GetOSSDs();
        for (const char* name : {"one", "two", "three"})
            ossds.Add(name);
        ossds.Delete(2);
        ossds.Rename(1, QStringLiteral("Protective field"));
        ossds.Rename(3, QStringLiteral("Warning field"));
    }
    if (schema >= 7)
        fixtureAccessory(input);
}

void fixtureFeedback(COutputFeedbackInfo& element, AddInfoForm form)
{
    element.SetFeedbackVal(1);
    const elementAddInfo output = fixtureAddInfo(form, 3, "Q0.1");
    const elementAddInfo feedback = fixtureAddInfo(form, 5, "I1.0");
    element.SetAddInfo(&output);
    element.SetAddFbInfo(&feedback);
}

void fixtureOutput(CLayoutOutputElement& output, int schema)
{
    fixtureTyped(output, 8, "Contactor");
    output.IdRefAdd(6);
    output.SetInputId(41);
    fixtureFeedback(output, formOf(schema, 4, 5, 6));
    if (schema >= 3)
        output.GetPLCFeedbackParams()->Add(2, QStringLiteral("I1.0"));
    if (schema >= 7)
        fixtureAccessory(output);
}

// Schema 3 held the accessories only.
void fixtureRelay(CLayoutAuxRelay& relay, int schema)
{
    fixtureTyped(relay, 31, "Auxiliary relay");
    relay.IdRefAdd(8);
    fixtureAccessory(relay);
    if (schema < 4)
        return;
    fixtureFeedback(relay, AddInfoForm::current);
    relay.GetPLCFeedbackParams()->Add(2, QStringLiteral("I1.0"));
}

void fixtureReset(CLayoutResetElement& reset, int schema)
{
    fixtureTyped(reset, 21, "Reset button");
    const elementAddInfo info = fixtureAddInfo(formOf(schema, 3, 3, 4), 1, "I0.7");
    reset.SetAddInfo(&info);
}

// Each fixture reads back to the values its schema stores; a current one is also what the
// writer makes of those values.
template <class T, class Fixture, class Fields>
void expectSchema(const char* prefix, int schema, int currentSchema, Fixture fixture, Fields fields)
{
    SCOPED_TRACE(QStringLiteral("%1 schema %2").arg(QLatin1String(prefix)).arg(schema).toStdString());
    const QByteArray bytes = layoutFixture(QStringLiteral("%1-schema%2.hex").arg(QLatin1String(prefix)).arg(schema));
    T expected;
    fixture(expected, schema);
    const bool current = schema == currentSchema;
    expectFixture(bytes, expected, fields, current);
    if (current) {
        EXPECT_EQ(storedElement(expected).toHex(' '), bytes.toHex(' '));
    }
}

TEST(SignalElementArchive, InputsOfEverySchemaReadBack)
{
    for (int schema = 3; schema <= 7; ++schema)
        expectSchema<CLayoutInputElement>("input", schema, 7, fixtureInput, inputFields);
}

TEST(SignalElementArchive, OutputsOfEverySchemaReadBack)
{
    for (int schema = 3; schema <= 7; ++schema)
        expectSchema<CLayoutOutputElement>("output", schema, 7, fixtureOutput, outputFields);
}

TEST(SignalElementArchive, AuxiliaryRelaysOfEverySchemaReadBack)
{
    for (int schema = 3; schema <= 4; ++schema)
        expectSchema<CLayoutAuxRelay>("auxrelay", schema, 4, fixtureRelay, relayFields);
}

TEST(SignalElementArchive, ResetsOfEverySchemaReadBack)
{
    for (int schema = 2; schema <= 4; ++schema)
        expectSchema<CLayoutResetElement>("reset", schema, 4, fixtureReset, resetFields);
}

// The stored form knows only whether there is feedback.
TEST(SignalElementArchive, AnyFeedbackValueIsStoredAndReadAsOne)
{
    const auto stored = readElement<CLayoutOutputElement>(layoutFixture(QStringLiteral("output-schema7-feedback7.hex")));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetFeebackVal(), 1);

    CLayoutOutputElement output;
    fixtureOutput(output, 7);
    output.SetFeedbackVal(7);
    const QByteArray bytes = storedElement(output);
    EXPECT_EQ(bytes, layoutFixture(QStringLiteral("output-schema7.hex")));
    const auto read = readElement<CLayoutOutputElement>(bytes);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->GetFeebackVal(), 1);

    CLayoutAuxRelay relay;
    relay.SetFeedbackVal(-3);
    const auto readRelay = readElement<CLayoutAuxRelay>(storedElement(relay));
    ASSERT_TRUE(readRelay);
    EXPECT_EQ(readRelay->GetFeebackVal(), 1);
}

TEST(SignalElementArchive, AReadOutputBelongsToNoContainer)
{
    CLayoutOutputElement output;
    CLayoutContainer cabinet;
    output.SetContainer(&cabinet);
    loadBytes(layoutFixture(QStringLiteral("output-schema7.hex")), [&](CArchive& ar) {
        ar.ReadClass(CLayoutOutputElement::staticClass());
        // Numbered as the object the archive would have created.
        ar.MapObject(&output);
        output.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(output.GetContainer(), nullptr);
    EXPECT_EQ(output.GetInputId(), 41);
}

TEST(SignalElementArchive, EveryTruncatedCopyFailsWithTheArchivesError)
{
    QStringList files{QStringLiteral("output-schema7-feedback7.hex")};
    for (int schema = 2; schema <= 7; ++schema) {
        if (schema >= 3)
            files << QStringLiteral("input-schema%1.hex").arg(schema);
        if (schema >= 3)
            files << QStringLiteral("output-schema%1.hex").arg(schema);
        if (schema >= 3 && schema <= 4)
            files << QStringLiteral("auxrelay-schema%1.hex").arg(schema);
        if (schema <= 4)
            files << QStringLiteral("reset-schema%1.hex").arg(schema);
    }
    expectEveryTruncatedCopyFails(files);
}

// The XML form leaves out the picture box and some texts of the element's level.
template <class T>
void dropUnmappedFields(T& element)
{
    element.SetManufacturerDescription(QString());
    element.SetDocumentation(QString());
    element.SetCertificate(QString());
    element.SetPictureRect(QRect());
}

TEST(SignalElementXml, AnInputAndAnOutputWriteTheGoldenFileAndReadBackByClassName)
{
    auto input = std::make_unique<CLayoutInputElement>();
    fixtureInput(*input, 5);
    fixtureAccessory(*input);
    auto output = std::make_unique<CLayoutOutputElement>();
    fixtureOutput(*output, 7);

    LayoutOwner written;
    written.objects.AddTail(input.release());
    written.objects.AddTail(output.release());
    expectGoldenXml(written, QStringLiteral("input-and-output.xml"));

    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(testDataPath(QStringLiteral("layout/input-and-output.xml"))), 1);
    ASSERT_EQ(read.objects.size(), 2u);
    const auto* readInput = dynamic_cast<const CLayoutInputElement*>(read.objects.front().get());
    ASSERT_NE(readInput, nullptr);
    CLayoutInputElement expectedInput;
    fixtureInput(expectedInput, 5);
    fixtureAccessory(expectedInput);
    dropUnmappedFields(expectedInput);
    // The output id is no member of the XML form.
    expectedInput.SetOutputId(-1);
    EXPECT_EQ(inputFields(*readInput), inputFields(expectedInput));

    const auto* readOutput = dynamic_cast<const CLayoutOutputElement*>(read.objects.back().get());
    ASSERT_NE(readOutput, nullptr);
    CLayoutOutputElement expectedOutput;
    fixtureOutput(expectedOutput, 7);
    dropUnmappedFields(expectedOutput);
    expectedOutput.SetInputId(-1);
    EXPECT_EQ(outputFields(*readOutput), outputFields(expectedOutput));
}

} // namespace
