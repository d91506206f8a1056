#include "LayoutArchiveTestSupport.h"
#include "ValidationTestSupport.h"

#include "layout/CLayoutContainer.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutPLC.h"

#include <gtest/gtest.h>

using namespace LayoutArchiveTest;
using namespace ValidationTest;

namespace {

std::string plcFields(const CLayoutPLC& plc)
{
    QStringList fields = elementFieldList(plc) + labelFieldList(plc);
    fields << subsystemsField(plc)
           << QStringLiteral("call time %1 scan cycle %2").arg(plc.GetCallTime()).arg(plc.GetMSCT())
           << QStringLiteral("user code %1").arg(plc.GetUserCode());
    fields << paramFieldList(plc) << validationFieldList(plc) << accessoryFieldList(plc) << pictureField(plc);
    return fields.join(QLatin1Char('\n')).toStdString();
}

std::string moduleFields(const CLayoutIOModule& module)
{
    QStringList fields = elementFieldList(module) + labelFieldList(module);
    fields << subsystemsField(module)
           << QStringLiteral("inputs %1 outputs %2 PLC %3")
                  .arg(module.GetMaxInputs())
                  .arg(module.GetMaxOutputs())
                  .arg(module.GetPLC())
           << QStringLiteral("module %1 slot %2").arg(module.GetModule(), module.GetSlot())
           << QStringLiteral("user code %1").arg(module.GetUserCode()) << accessoryFieldList(module)
           << pictureField(module);
    return fields.join(QLatin1Char('\n')).toStdString();
}

// What a PLC read from the fixture of that schema holds; the fields the schema does not
// store keep a new PLC's values.
void fixturePLC(CLayoutPLC& plc, int schema)
{
    fixtureLabelledElement(plc, 3, 30, "Safety PLC");
    plc.IdRefAdd(4);
    plc.IdRefAdd(9);
    plc.SetCallTime(10);
    plc.SetMSCT(50);
    const CParamData::ParamMap inputs{{1, "Address"}, {3, "Channel"}};
    const CParamData::ParamMap outputs{{2, "Output address"}};
    plc.SetParamMap(CParamData::InputParams, &inputs);
    plc.SetParamMap(CParamData::OutputParams, &outputs);
    if (schema >= 3)
        plc.SetUserCode(QStringLiteral("PLC-1"));
    if (schema >= 4) {
        plc.SetFuncValidation(1);
        plc.SetSoftValidation(1);
        plc.SetFuncValComment(QStringLiteral("checked"));
        plc.SetTestOtherComment(QStringLiteral("by QA"));
        plc.GetValidationParams().push_back(makeTest(1, ValidationParam::Normal, "Emergency stop", 1, "seen"));
    }
    if (schema >= 5)
        fixtureAccessory(plc);
}

void fixtureModule(CLayoutIOModule& module, int schema)
{
    fixtureLabelledElement(module, 5, 54, "IO module");
    module.IdRefAdd(7);
    module.SetMaxInputs(16);
    module.SetMaxOutputs(4);
    module.SetPLC(3);
    if (schema >= 3) {
        module.SetModule(QStringLiteral("DI16/DO4"));
        module.SetSlot(QStringLiteral("2"));
    }
    if (schema >= 4)
        module.SetUserCode(QStringLiteral("K1"));
    if (schema >= 5)
        fixtureAccessory(module);
}

class PLCAndIOModuleSchemas : public testing::TestWithParam<int>
{
};

// Each schema's fixture reads back to the values the schema stores; the current ones are
// also what the writer makes of those values, and what it makes of the element it read.
TEST_P(PLCAndIOModuleSchemas, ReadBackWithTheFieldsOfTheirSchema)
{
    const int schema = GetParam();
    const bool current = schema == 6;
    const QByteArray plcBytes = layoutFixture(QStringLiteral("plc-schema%1.hex").arg(schema));
    CLayoutPLC plc;
    fixturePLC(plc, schema);
    expectFixture(plcBytes, plc, plcFields, current);
    if (current) {
        EXPECT_EQ(storedElement(plc).toHex(' '), plcBytes.toHex(' '));
    }

    const QByteArray moduleBytes = layoutFixture(QStringLiteral("iomodule-schema%1.hex").arg(schema));
    CLayoutIOModule module;
    fixtureModule(module, schema);
    expectFixture(moduleBytes, module, moduleFields, current);
    if (current) {
        EXPECT_EQ(storedElement(module).toHex(' '), moduleBytes.toHex(' '));
    }
}

INSTANTIATE_TEST_SUITE_P(Schemas, PLCAndIOModuleSchemas, testing::Range(2, 7));

TEST(PLCAndIOModuleArchive, APLCReadsItsOwnPicture)
{
    const auto plc = readElement<CLayoutPLC>(layoutFixture(QStringLiteral("plc-schema6-picture.hex")));
    ASSERT_TRUE(plc);
    ASSERT_NE(plc->GetImage(), nullptr);
    EXPECT_EQ(plc->IsBitmapGeneric(), 0);
    EXPECT_EQ(plc->GetImage()->size(), QSize(2, 1));
    EXPECT_EQ(plc->GetImage()->pixel(0, 0), qRgb(255, 0, 0));
    EXPECT_EQ(plc->GetImage()->pixel(1, 0), qRgb(0, 0, 255));
    EXPECT_EQ(plc->GetCallTime(), 10u) << "the rest of the record as without a picture";
}

TEST(PLCAndIOModuleArchive, AReadModuleBelongsToNoContainer)
{
    CLayoutIOModule module;
    CLayoutContainer cabinet;
    module.SetContainer(&cabinet);
    loadBytes(layoutFixture(QStringLiteral("iomodule-schema6.hex")), [&](CArchive& ar) {
        ar.ReadClass(CLayoutIOModule::staticClass());
        module.Serialize(ar);
        return 0;
    });
    EXPECT_EQ(module.GetContainer(), nullptr);
    EXPECT_EQ(module.GetSlot(), "2");
}

TEST(PLCAndIOModuleArchive, EveryTruncatedCopyFailsWithTheArchivesError)
{
    QStringList files{QStringLiteral("plc-schema6-picture.hex")};
    for (int schema = 2; schema <= 6; ++schema)
        files << QStringLiteral("plc-schema%1.hex").arg(schema) << QStringLiteral("iomodule-schema%1.hex").arg(schema);
    expectEveryTruncatedCopyFails(files);
}

// The XML form leaves out the picture, its box, and some texts of the element's level.
void dropUnmappedFields(CLayoutElementWithLabel& element)
{
    element.SetManufacturerDescription(QString());
    element.SetDocumentation(QString());
    element.SetCertificate(QString());
    element.SetPictureRect(QRect());
}

TEST(PLCAndIOModuleXml, WriteTheGoldenFileAndReadBackByClassName)
{
    auto plc = std::make_unique<CLayoutPLC>();
    fixturePLC(*plc, 6);
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.fill(Qt::red);
    plc->SetImage(picture);
    auto module = std::make_unique<CLayoutIOModule>();
    fixtureModule(*module, 6);

    LayoutOwner written;
    written.objects.AddTail(plc.release());
    written.objects.AddTail(module.release());
    expectGoldenXml(written, QStringLiteral("plc-and-iomodule.xml"));

    LayoutOwner read;
    ASSERT_EQ(read.ReadXML(testDataPath(QStringLiteral("layout/plc-and-iomodule.xml"))), 1);
    ASSERT_EQ(read.objects.size(), 2u);
    const auto* readPLC = dynamic_cast<const CLayoutPLC*>(read.objects.front().get());
    ASSERT_NE(readPLC, nullptr);
    CLayoutPLC expectedPLC;
    fixturePLC(expectedPLC, 6);
    dropUnmappedFields(expectedPLC);
    // A PLC's XML has its tests but not the validation flags and comments.
    expectedPLC.SetFuncValidation(0);
    expectedPLC.SetSoftValidation(0);
    expectedPLC.SetFuncValComment(QString());
    expectedPLC.SetTestOtherComment(QString());
    EXPECT_EQ(plcFields(*readPLC), plcFields(expectedPLC));

    const auto* readModule = dynamic_cast<const CLayoutIOModule*>(read.objects.back().get());
    ASSERT_NE(readModule, nullptr);
    CLayoutIOModule expectedModule;
    fixtureModule(expectedModule, 6);
    dropUnmappedFields(expectedModule);
    EXPECT_EQ(moduleFields(*readModule), moduleFields(expectedModule));
}

} // namespace
