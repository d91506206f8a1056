#include "CorvaneImportScene.h"
#include "DialogControl.h"
#include "ScriptedFileChooser.h"

#include "exchange/corvane/CorvaneExchangeWriter.h"
#include "plcalc/FuncData.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "platform/MessageBoxStyles.h"

#include <QXmlStreamReader>

using PerformanceLevelCalculation::CommonSFData;
using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace {

// What the engineer keeps of a safety function that the exchange file does not carry.
void describeBeyondTheFile(CommonSFData& function)
{
    function.SetName(QStringLiteral("Tür verriegeln €"));
    function.SetAnalisysPLr('d');
    function.SetCategory(PerformanceLevelCalculation::Category3);
    function.SetNop(8760);
    function.SetFreq(1);
    function.SetLesion(2);
    function.SetProb(1);
    function.SetPriority(QStringLiteral("Hoch"));
    function.SetRunningOnTime(QStringLiteral("< 20 ms"));
    function.AddXMLInputComponentToList(SceneTypes::GuardSwitch, QStringLiteral("S1 Türschalter"));
    function.AddXMLLogicComponentToList(SceneTypes::SafetyPLC, QStringLiteral("PLC"));
    function.AddXMLOutputComponentToList(SceneTypes::Contactor, QStringLiteral("K1"));
}

void expectKeptBeyondTheFile(const CommonSFData& function)
{
    EXPECT_EQ(function.GetName(), QStringLiteral("Tür verriegeln €"));
    EXPECT_EQ(function.GetAnalisysPLr(), 'd');
    EXPECT_EQ(function.GetCategory(), PerformanceLevelCalculation::Category3);
    EXPECT_EQ(function.GetNop(), 8760.0);
    EXPECT_EQ(function.GetCatFreq(), 1);
    EXPECT_EQ(function.GetCatLesion(), 2);
    EXPECT_EQ(function.GetCatProb(), 1);
    EXPECT_EQ(function.GetPriority(), QStringLiteral("Hoch"));
    EXPECT_EQ(function.GetRunningOnTime(), QStringLiteral("< 20 ms"));
    const auto textsOf = [](const CommonSFData::ComponentList* list) {
        QStringList texts;
        for (const RisksAssessmentSpace::XMLComponent& component : *list)
            texts << QStringLiteral("%1 %2").arg(component.id).arg(component.secondText);
        return texts;
    };
    EXPECT_EQ(textsOf(function.GetCorvaneInputDevices()), QStringList{QStringLiteral("1 S1 Türschalter")});
    EXPECT_EQ(textsOf(function.GetCorvaneLogicDevices()), QStringList{QStringLiteral("30 PLC")});
    EXPECT_EQ(textsOf(function.GetCorvaneOutputDevices()), QStringList{QStringLiteral("9 K1")});
}

// The project's own exchange file, as the export writes it, imported back into the project:
// the tool changed nothing, so neither may the import.
class CorvaneOwnFileTest : public CorvaneImportScene
{
protected:
    // Exported, then chosen with the import dialog's file button, every question answered Yes.
    void exportAndImport()
    {
        ASSERT_TRUE(files.isValid());
        const QString path = files.filePath(QStringLiteral("own.xml"));
        CorvaneExchangeWriter writer(*document);
        writer.SetInstallationPath(files.path());
        ASSERT_EQ(writer.Write(path), 1);
        host->boxAnswers = {MsgBox::IDYES, MsgBox::IDOK};
        ScriptedFileChooser chooser;
        chooser.answers = {path};
        dialog->show();
        DialogControl::control<QPushButton>(*dialog, 1655)->click();
        ASSERT_EQ(chooser.asked, 1);
        ASSERT_TRUE(dialog->GetLogLines().join(QLatin1Char('\n')).contains(QStringLiteral("Converting Safety function")));
    }

    QTemporaryDir files;
};

} // namespace

TEST_F(CorvaneOwnFileTest, AGraphicFunctionKeepsWhatTheFileDoesNotCarry)
{
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    FuncDataPLGfx function;
    describeBeyondTheFile(function);
    function.SetAccessPointId(PressId);
    function.SetIEC61800Type(2);
    const long id = document->AddSafetyFunction(function);
    ASSERT_GT(id, 0);

    exportAndImport();

    const FuncDataPLGfx* imported = document->GetPLGfxData().GetSafetyFunctionById(id);
    ASSERT_NE(imported, nullptr);
    expectKeptBeyondTheFile(*imported);
    EXPECT_EQ(imported->GetIEC61800Type(), 2);
    EXPECT_EQ(imported->GetAccessPointId(), PressId);
}

TEST_F(CorvaneOwnFileTest, AStandardFunctionKeepsItsLevelsItsOperationsAndTheTextsTheFileDoesNotCarry)
{
    document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    FuncData direct;
    direct.SetName(QStringLiteral("Tür verriegeln €"));
    direct.SetPLrOption(PerformanceLevelCalculation::PLrDirect);
    direct.SetDirectPLr('e');
    direct.SetAnalisysPLr('b');
    direct.SetPLrReaso(QStringLiteral("Begründung: Quetschgefahr"));
    direct.SetRequeriments(QStringLiteral("Anforderungen ≥ 2 €"));
    // The file holds whole operations only.
    direct.SetNop(0.4);
    press->AddSF(1, direct);
    FuncData often;
    often.SetNop(8760.5);
    press->AddSF(2, often);

    exportAndImport();

    ASSERT_EQ(press->GetSFCount(), 2);
    EXPECT_EQ(press->GetSFByCode(2)->GetNop(), 8760.5);
    const FuncData* imported = press->GetSFByCode(1);
    ASSERT_NE(imported, nullptr);
    EXPECT_EQ(imported->GetName(), QStringLiteral("Tür verriegeln €"));
    EXPECT_EQ(imported->GetPLrOption(), PerformanceLevelCalculation::PLrDirect);
    EXPECT_EQ(imported->GetDirectPLr(), 'e');
    EXPECT_EQ(imported->GetAnalisysPLr(), 'b');
    EXPECT_EQ(imported->GetPLrReaso(), QStringLiteral("Begründung: Quetschgefahr"));
    EXPECT_EQ(imported->GetRequeriments(), QStringLiteral("Anforderungen ≥ 2 €"));
    EXPECT_EQ(imported->GetNop(), 0.4);
}

// Every value the file carries, each its own, so that one read into another's place shows.
void describeWhatTheFileCarries(CommonSFData& function)
{
    function.SetName(QStringLiteral("Tür & <Riegel>"));
    function.SetType(QStringLiteral("Stopp Kategorie 0"));
    function.SetEvent(QStringLiteral("Tür geöffnet"));
    function.SetReaction(QStringLiteral("< 80 ms"));
    function.SetSState(QStringLiteral("Antrieb stromlos"));
    function.SetDocumentation(QStringLiteral("Handbuch 4.2"));
    function.SetProcReq(QStringLiteral("Zuhaltung\r\nzweite Zeile"));
    function.SetConditions(QStringLiteral("Tür zu, Riegel drin"));
    function.SetAnalisysPLr('d');
    function.SetCategory(PerformanceLevelCalculation::Category3);
    function.SetNop(525600);
}

// A project that lost the function takes it back from the file it exported, under either model:
// the import creates it with each value the file carries in its own field.
TEST_F(CorvaneOwnFileTest, AFunctionTheProjectLacksComesBackWithEveryValueTheFileCarries)
{
    for (const int model : {int(CMovrekDoc::StandardPLModel), int(CMovrekDoc::PLDiagramModel)}) {
        SCOPED_TRACE(model);
        document->SetPLCalculationModule(model);
        press->GetSFList().clear();
        document->GetPLGfxData().GetSafetyFunctionMap().clear();
        FuncData written;
        describeWhatTheFileCarries(written);
        if (model == CMovrekDoc::StandardPLModel)
            press->AddSF(1, written);
        else
            ASSERT_GT(document->AddSafetyFunction(FuncDataPLGfx(PressId, written)), 0);

        exportAndImport();

        const QString key = model == CMovrekDoc::StandardPLModel
            ? *press->GetSFByCode(1)->GetUUID()
            : *document->GetPLGfxData().GetSafetyFunctionMap().begin()->second.GetUUID();
        ASSERT_FALSE(key.isEmpty());
        press->GetSFList().clear();
        document->GetPLGfxData().GetSafetyFunctionMap().clear();
        host->boxAnswers = {MsgBox::IDYES, MsgBox::IDOK};
        ScriptedFileChooser chooser;
        chooser.answers = {files.filePath(QStringLiteral("own.xml"))};
        DialogControl::control<QPushButton>(*dialog, 1655)->click();

        const CommonSFData* read = model == CMovrekDoc::StandardPLModel
            ? static_cast<const CommonSFData*>(press->GetSFByUUID(key))
            : document->GetPLGfxData().GetSFByUUID(key);
        ASSERT_NE(read, nullptr) << qPrintable(dialog->GetLogLines().join(QLatin1Char('\n')));
        EXPECT_EQ((QStringList{read->GetName(), read->GetType(), read->GetEvent(), read->GetReaction(), read->GetSState(),
                               read->GetDocumentation(), read->GetProcReq(), read->GetConditions()}),
                  (QStringList{written.GetName(), written.GetType(), written.GetEvent(), written.GetReaction(),
                               written.GetSState(), written.GetDocumentation(), written.GetProcReq(),
                               written.GetConditions()}));
        EXPECT_EQ(read->GetPLr(), 'd');
        EXPECT_EQ(read->GetCategory(), PerformanceLevelCalculation::Category3);
        EXPECT_EQ(read->GetNop(), 525600.0);
        if (model == CMovrekDoc::PLDiagramModel)
            EXPECT_EQ(document->GetPLGfxData().GetSFByUUID(key)->GetAccessPointId(), PressId);
        EXPECT_EQ(dialog->GetErrorCount(), 0) << qPrintable(dialog->GetLogLines().join(QLatin1Char('\n')));
    }
}

TEST_F(CorvaneOwnFileTest, ACharacterXMLCannotHoldIsWrittenAsABlank)
{
    document->SetPLCalculationModule(CMovrekDoc::StandardPLModel);
    const QChar lone(char16_t(0xD800));
    press->SetDescription(QStringLiteral("Tür\vzu") + QChar(0) + QStringLiteral("€\t😀") + lone + QChar(char16_t(0xFFFF)));
    FuncData function;
    function.SetName(QStringLiteral("Not\x07Halt\nzweite Zeile"));
    press->AddSF(1, function);

    exportAndImport();

    QFile file(files.filePath(QStringLiteral("own.xml")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader reader(&file);
    while (!reader.atEnd())
        reader.readNext();
    EXPECT_FALSE(reader.hasError()) << qPrintable(reader.errorString());
    EXPECT_EQ(press->GetDescription(), QStringLiteral("Tür zu €\t😀  "));
    EXPECT_EQ(press->GetSFByCode(1)->GetName(), QStringLiteral("Not Halt\nzweite Zeile"));
}

// The file as we write it leaves the tool's own identifiers empty and our choices as our export
// forms them: read back untouched it raises no warning, and each device of a list comes back.
TEST_F(CorvaneOwnFileTest, OurOwnFileReadsBackWithoutWarningsAndKeepsEveryDevice)
{
    document->SetPLCalculationModule(CMovrekDoc::PLDiagramModel);
    FuncDataPLGfx function;
    describeBeyondTheFile(function);
    function.AddXMLInputComponentToList(SceneTypes::GuardSwitch, QStringLiteral("S2 Türschalter"));
    function.SetAccessPointId(PressId);
    ASSERT_GT(document->AddSafetyFunction(function), 0);
    // Category B and no PLr yet, in the forms our export gives them.
    FuncDataPLGfx sketch;
    sketch.SetName(QStringLiteral("Sketch"));
    sketch.SetCategory(PerformanceLevelCalculation::CategoryB);
    sketch.SetAnalisysPLr('-');
    sketch.SetAccessPointId(PressId);
    ASSERT_GT(document->AddSafetyFunction(sketch), 0);

    exportAndImport();

    const QStringList log = dialog->GetLogLines();
    EXPECT_EQ(dialog->GetWarningCount(), 0) << log.join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QStringLiteral("WARNING:")));
    const auto& functions = dialog->GetZones().at(*press->GetUUID()).SafetyFunctions;
    ASSERT_EQ(functions.size(), 2u);
    const auto door = std::find_if(functions.begin(), functions.end(),
                                   [](const auto& entry) { return entry.second.Name == QStringLiteral("Tür verriegeln €"); });
    ASSERT_NE(door, functions.end());
    EXPECT_EQ(door->second.InputDevices.size(), 2u);
    EXPECT_EQ(door->second.OutputDevices.size(), 1u);
    EXPECT_FALSE(log.join(QLatin1Char('\n')).contains(QStringLiteral("ERROR:")));
}
