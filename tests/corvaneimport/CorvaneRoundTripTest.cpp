#include "CorvaneImportScene.h"
#include "ScopedClockAndGuids.h"

#include "tests/corvaneexport/CorvaneExportProject.h"

#include "exchange/corvane/CorvaneExchangeWriter.h"
#include "layout/CLayoutElement.h"
#include "plcalc/FuncDataPLGfx.h"
#include "plcalc/diagram/CPLDiagramData.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/CAccessPoints.h"

#include <rapidxml/rapidxml.hpp>
#include <rapidxml/rapidxml_print.hpp>

#include <QFile>

#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

using LayoutMatrixSpace::CLayoutElement;
using PerformanceLevelCalculation::CPLDiagramData;
using PerformanceLevelCalculation::FuncDataPLGfx;

namespace {

using ToolNode = rapidxml::xml_node<char>;

// Where the tool put one device of its answer, in its own coordinates.
struct ToolPlacement
{
    QString id;
    int type = 0;
    double x = 0;
    double y = 0;
};

// The outside tool's answer to an exchange file, made from the file as the tool would: each
// device gets the tool's identifier (one device per type within a zone, so a type that two
// functions of the zone name is one shared device), a catalog number, SISTEMA data that gives
// its PL d directly, and a place inside its zone's box. Everything else comes back as written.
class ToolAnswer
{
public:
    explicit ToolAnswer(const QByteArray& exported) : m_buffer(exported.begin(), exported.end())
    {
        m_buffer.push_back('\0');
        m_doc.parse<rapidxml::parse_declaration_node | rapidxml::parse_no_data_nodes>(m_buffer.data());
        ToolNode* root = m_doc.first_node("QentarData");
        ToolNode* zones = root ? root->first_node("QentarZones") : nullptr;
        int zoneNumber = 0;
        for (ToolNode* zone = zones ? zones->first_node("QentarZone") : nullptr; zone;
             zone = zone->next_sibling("QentarZone"))
            answerZone(*zone, ++zoneNumber);
    }

    QByteArray bytes() const
    {
        std::string text;
        rapidxml::print(std::back_inserter(text), m_doc);
        return QByteArray::fromStdString(text);
    }
    // Each device the tool placed, once, in the order first met.
    const std::vector<ToolPlacement>& placements() const { return m_placements; }

private:
    void answerZone(ToolNode& zone, int zoneNumber)
    {
        const double left = number(zone, "XPos");
        const double bottom = number(zone, "YPos");
        // The place in m_placements of the zone's device of each type, and where it is named.
        std::map<int, std::size_t> deviceOfType;
        std::map<int, std::vector<ToolNode*>> namings;
        ToolNode* functions = zone.first_node("SafetyFunctions");
        for (ToolNode* function = functions ? functions->first_node("QentarSafetyFunction") : nullptr; function;
             function = function->next_sibling("QentarSafetyFunction"))
            for (const char* listName : {"InputDeviceItemList", "LogicDeviceItemList", "OutputDeviceItemList"}) {
                ToolNode* list = function->first_node(listName);
                for (ToolNode* device = list ? list->first_node("QentarDevice") : nullptr; device;
                     device = device->next_sibling("QentarDevice")) {
                    const int type = int(number(*device, "QentarDeviceType"));
                    auto [known, isNew] = deviceOfType.try_emplace(type, m_placements.size());
                    if (isNew)
                        m_placements.push_back({QStringLiteral("tool-%1-%2").arg(zoneNumber).arg(type), type,
                                                left + 30.0 * double(deviceOfType.size()), bottom + 20});
                    answerDevice(*device, m_placements[known->second]);
                    namings[type].push_back(device);
                }
            }
        // A device that several functions use is one product of the tool.
        for (const auto& [type, devices] : namings)
            if (devices.size() > 1)
                for (ToolNode* device : devices)
                    append(*device, "IsProductShared", QStringLiteral("true"));
    }

    void answerDevice(ToolNode& device, const ToolPlacement& placement)
    {
        setText(device, "ID", placement.id);
        append(device, "IsConfigured", QStringLiteral("true"));
        append(device, "CatalogNumber", QStringLiteral("CAT-") + placement.id);
        append(device, "XPos", QString::number(placement.x));
        append(device, "YPos", QString::number(placement.y));
        ToolNode* data = append(device, "SistemaData");
        append(*data, "ID", QStringLiteral("sd-") + placement.id);
        append(*data, "Version", QStringLiteral("1"));
        ToolNode* properties = append(*append(*data, "Component"), "PropertyList");
        const QString entries[][2] = {{QStringLiteral("oid"), QStringLiteral("c-") + placement.id},
                                          {QStringLiteral("name"), QStringLiteral("Device ") + placement.id},
                                          {QStringLiteral("partno"), QStringLiteral("P-") + placement.id},
                                          {QStringLiteral("manufacturer"), QStringLiteral("Halvek")},
                                          {QStringLiteral("cat"), QStringLiteral("cat3")},
                                          {QStringLiteral("pldet"), QStringLiteral("detDirect")},
                                          {QStringLiteral("isplpfhbind"), QStringLiteral("0")},
                                          {QStringLiteral("pldirectnobind"), QStringLiteral("plD")},
                                          {QStringLiteral("pfh"), QStringLiteral("2.5E-08")}};
        for (const auto& [name, value] : entries) {
            ToolNode* property = append(*properties, "SistemaProperty");
            append(*property, "Name", name);
            append(*property, "Value", value);
        }
    }

    static double number(const ToolNode& parent, const char* name)
    {
        const ToolNode* child = parent.first_node(name);
        return child ? QByteArray(child->value(), qsizetype(child->value_size())).toDouble() : 0;
    }
    void setText(ToolNode& parent, const char* name, const QString& text)
    {
        ToolNode* child = parent.first_node(name);
        if (!child)
            child = append(parent, name);
        child->value(copy(text));
    }
    ToolNode* append(ToolNode& parent, const char* name, const QString& text = {})
    {
        ToolNode* child = m_doc.allocate_node(rapidxml::node_element, name);
        if (!text.isEmpty())
            child->value(copy(text));
        parent.append_node(child);
        return child;
    }
    const char* copy(const QString& text)
    {
        const QByteArray utf8 = text.toUtf8();
        return m_doc.allocate_string(utf8.constData(), std::size_t(utf8.size()) + 1);
    }

    std::vector<char> m_buffer;
    rapidxml::xml_document<char> m_doc;
    std::vector<ToolPlacement> m_placements;
};

// The element types of the sample project's functions, with the kinds the import sorts them by.
const std::vector<std::pair<qint16, int>> RoundTripKinds = {
    {1, 0}, {3, 0}, {9, 1}, {11, 1}, {30, 7}};

// The export's sample project exported by the program's writer, saved and read back as the
// project the tool's answer is imported into.
class CorvaneRoundTripTest : public CorvaneImportScene
{
protected:
    void SetUp() override
    {
        CorvaneImportScene::SetUp();
        knowElementKinds(RoundTripKinds);
        ASSERT_TRUE(files.isValid());
        const QString saved = files.filePath(QStringLiteral("Line4.zub"));
        {
            CMovrekDoc original;
            CorvaneExportProject::Fill(original);
            CorvaneExchangeWriter writer(original);
            writer.SetInstallationPath(files.path());
            ASSERT_EQ(writer.Write(files.filePath(QStringLiteral("Line4_Corvane.xml"))), 1);
            exported = writer.GetBytes();
            ASSERT_TRUE(original.OnSaveDocument(saved));
        }
        ASSERT_TRUE(document->OnOpenDocument(saved));
        CMovrekDoc::InitializeIdGenerator(document->GetLayoutIdGenerator(), host->GetLayoutElementsMap(), 0);
        CPLDiagramData& diagram = document->GetPLGfxData();
        diagram.GetSafetyFunctionsIdSet(functionsBefore);
        ASSERT_EQ(functionsBefore.size(), 2u);
    }

    // The answer imported through the dialog as its file button does it, every question
    // answered Yes.
    void import(const ToolAnswer& answer)
    {
        const QString path = files.filePath(QStringLiteral("answer.xml"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(answer.bytes()), answer.bytes().size());
        file.close();
        host->boxAnswers = {MsgBox::IDYES, MsgBox::IDOK};
        dialog->show();
        dialog->SetInputFile(path);
        ASSERT_TRUE(dialog->DoImport()) << qPrintable(dialog->GetLogLines().join(QLatin1Char('\n')));
    }

    long functionNamed(const QString& name)
    {
        CPLDiagramData& diagram = document->GetPLGfxData();
        for (long id : functionsBefore)
            if (const FuncDataPLGfx* function = diagram.GetSafetyFunctionById(id); function && function->GetName() == name)
                return id;
        return 0;
    }

    // The element types of the layout elements the function's subsystems refer to.
    std::multiset<int> typesOfFunction(long id)
    {
        CPLDiagramData& diagram = document->GetPLGfxData();
        std::multiset<int> types;
        const FuncDataPLGfx* function = diagram.GetSafetyFunctionById(id);
        if (!function)
            return types;
        for (long subsystem : function->GetPLGfxSubsystems()->IdRefGetSet()) {
            std::set<long> layoutIds;
            diagram.GetAllLayoutIdRefs(subsystem, layoutIds, true);
            for (long layoutId : layoutIds)
                if (const CLayoutElement* element = elementWithId(layoutId))
                    types.insert(int(element->GetType()));
        }
        return types;
    }

    const CLayoutElement* elementWithId(long id) const
    {
        for (LayoutMatrixSpace::CLayoutObject* object : document->GetLayoutElementLst()) {
            const auto* element = dynamic_cast<const CLayoutElement*>(object);
            if (element && element->GetId() == id)
                return element;
        }
        return nullptr;
    }

    // The same identifiers, and so the same order of the file's zones and functions, every run.
    const ScopedClockAndGuids stamps{QDateTime(QDate(2024, 3, 7), QTime(9, 5, 30))};
    QTemporaryDir files;
    QByteArray exported;
    std::set<long> functionsBefore;
};

} // namespace

TEST_F(CorvaneRoundTripTest, TheToolsAnswerComesBackIntoTheProjectItWasExportedFrom)
{
    const ToolAnswer answer(exported);
    // Press's functions name five distinct device types; Cell has none.
    ASSERT_EQ(answer.placements().size(), 5u);
    import(answer);

    // The access points keep their names, accents and markup characters included.
    ASSERT_EQ(document->GetAccessPointsArray().GetSize(), 2);
    EXPECT_EQ(document->GetAccesPointById(CorvaneExportProject::PressId)->GetDescription(),
              QStringLiteral("Presse Tür & <Schutz>"));
    EXPECT_EQ(document->GetAccesPointById(CorvaneExportProject::CellId)->GetDescription(), QStringLiteral("Zelle"));

    // Both functions were found again, none was added.
    std::set<long> functionsAfter;
    document->GetPLGfxData().GetSafetyFunctionsIdSet(functionsAfter);
    EXPECT_EQ(functionsAfter, functionsBefore);
    const long stop = functionNamed(QStringLiteral("Not-Halt & <Stopp>"));
    const long watch = functionNamed(QStringLiteral("Überwachung"));
    ASSERT_GT(stop, 0);
    ASSERT_GT(watch, 0);
    EXPECT_EQ(document->GetPLGfxData().GetSafetyFunctionById(stop)->GetAccessPointId(), CorvaneExportProject::PressId);
    EXPECT_EQ(document->GetPLGfxData().GetSafetyFunctionById(stop)->GetAnalisysPLr(), 'd');

    // Each function's subsystems stand for the devices the project gave it.
    EXPECT_EQ(typesOfFunction(stop), (std::multiset<int>{3, 9, 11}));
    EXPECT_EQ(typesOfFunction(watch), (std::multiset<int>{1, 11, 30}));

    // Every device of the answer is placed once, in the press, where the tool put it: its
    // coordinates count upwards from the bottom of the layout, shifted by 100.
    ASSERT_EQ(document->GetLayoutElementLst().size(), answer.placements().size());
    for (const ToolPlacement& placement : answer.placements()) {
        SCOPED_TRACE(qPrintable(placement.id));
        CLayoutObjectList ofType;
        document->GetLayoutElementLstOfType(qint16(placement.type), ofType);
        ASSERT_EQ(ofType.size(), 1u);
        const auto* element = static_cast<const CLayoutElement*>(ofType.front());
        EXPECT_EQ(element->GetAccessPointId(), CorvaneExportProject::PressId);
        EXPECT_EQ(element->GetProductRef(), QStringLiteral("P-") + placement.id);
        const QRect* box = element->GetRect();
        EXPECT_EQ(QPoint(box->left() + box->width() / 2, box->top() + box->height() / 2),
                  QPoint(qRound(placement.x) - 100, LayoutHeight - qRound(placement.y) + 100));
    }
    EXPECT_TRUE(document->IsModified());
}
