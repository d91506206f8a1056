#include "../riskdata/ZoneTestSupport.h"
#include "GraphicModelTestSupport.h"
#include "HexFixture.h"
#include "MovrekViewFixture.h"

#include "controls/CModelessWithMenu.h"
#include "platform/CArchive.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/ModeData.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

using RisksAssessmentSpace::CRiskZone;

namespace {

const QString ZoneFormat = QString::fromLatin1(RiskAssessmentUI::CMovrekView::ZoneDataMimeType);

void putOnClipboard(const QByteArray& bytes)
{
    auto* data = new QMimeData;
    data->setData(ZoneFormat, bytes);
    QGuiApplication::clipboard()->setMimeData(data);
}

struct ZoneDataFixture : MovrekViewFixture
{
    CRiskZone* source = nullptr;
    CRiskZone* target = nullptr;

    void SetUp() override
    {
        MovrekViewFixture::SetUp();
        QGuiApplication::clipboard()->clear();
        auto filled = ZoneTest::makeZone();
        source = filled.get();
        document.GetAccessPointsArray().Add(std::move(filled));
        target = addRectangle(8, 100, 100, 300, 300);
        target->SetDescription(QStringLiteral("Outfeed"));
    }

    QByteArray templateBytes()
    {
        QByteArray bytes;
        {
            CArchive ar(bytes, CArchive::store);
            EXPECT_EQ(document.SaveAPTemplateToArchive(source, ar), 1);
        }
        return bytes;
    }

    bool enabled(int command)
    {
        QAction probe;
        CCmdUI state;
        state.m_nID = command;
        state.m_pAction = &probe;
        return view.OnUpdateCommandUI(state) && probe.isEnabled();
    }
};

} // namespace

TEST_F(ZoneDataFixture, CopyPutsTheAccessPointTemplateOnTheClipboard)
{
    view.ChangeSelAccessPoint(target);
    EXPECT_FALSE(enabled(View::CopyZoneDataCommand)) << "an access point without hazards has nothing to copy";
    view.ChangeSelAccessPoint(source);
    ASSERT_TRUE(enabled(View::CopyZoneDataCommand));
    command(View::CopyZoneDataCommand);

    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_TRUE(data->hasFormat(ZoneFormat));
    const QByteArray copied = data->data(ZoneFormat);
    EXPECT_EQ(copied, templateBytes());
    // The stream of an access-point template: "TPX", a zero byte, kind 0 for an access point,
    // and at its end no safety functions of the graphic model.
    EXPECT_EQ(copied.left(5), QByteArray("TPX\0\0", 5));
    EXPECT_EQ(copied.right(4), QByteArray(4, '\0'));
    EXPECT_TRUE(view.IsZoneDataOnClipBoard());
    EXPECT_FALSE(document.IsModified());
}

TEST_F(ZoneDataFixture, PasteFillsAnEmptyAccessPoint)
{
    putOnClipboard(templateBytes());
    view.ChangeSelAccessPoint(source);
    EXPECT_FALSE(enabled(View::PasteZoneDataCommand)) << "an access point with hazards takes no paste";
    view.ChangeSelAccessPoint(target);
    ASSERT_TRUE(enabled(View::PasteZoneDataCommand));
    command(View::PasteZoneDataCommand);
    EXPECT_EQ(target->GetRiskCount(), source->GetRiskCount());
    EXPECT_EQ(target->GetModesLst().size(), source->GetModesLst().size());
    EXPECT_TRUE(document.IsModified());
    EXPECT_TRUE(app.boxes.empty());
}

TEST_F(ZoneDataFixture, DamagedOrForeignBytesChangeNothingAndSayWhy)
{
    const QByteArray whole = templateBytes();
    const struct
    {
        const char* name;
        QByteArray bytes;
        const char* message; // the start of the reader's message
    } cases[] = {
        {"truncated", whole.left(whole.size() / 2), nullptr},
        {"foreign", QByteArray("GIF89a, not a template at all"), "ERROR: Template file is not a valid template file."},
        {"empty", QByteArray(), nullptr},
    };
    view.ChangeSelAccessPoint(target);
    const std::vector<QPoint> outline = target->GetDesignPoints();
    for (const auto& c : cases) {
        app.boxes.clear();
        putOnClipboard(c.bytes);
        command(View::PasteZoneDataCommand);
        EXPECT_EQ(target->GetRiskCount(), 0u) << c.name;
        EXPECT_TRUE(target->GetModesLst().empty()) << c.name;
        EXPECT_EQ(target->GetDescription(), QStringLiteral("Outfeed")) << c.name;
        EXPECT_EQ(target->GetDesignPoints(), outline) << c.name;
        EXPECT_FALSE(document.IsModified()) << c.name;
        ASSERT_EQ(app.boxes.size(), 1u) << c.name;
        EXPECT_FALSE(app.boxes[0].prompt.isEmpty()) << c.name;
        if (c.message) {
            EXPECT_EQ(app.boxes[0].prompt, QLatin1String(c.message)) << c.name;
        }
    }
}

// The golden access point: number 7, one hazard of code 1, applied, in a mode 1 "Normal" of no
// task, no picture of its own, no safety functions. Its stream is tests/data/riskui/zone-data.hex.
TEST_F(ZoneDataFixture, CopiedBytesAreTheGoldenTemplateAndPastingItGivesItsFields)
{
    const QByteArray golden = hexFixture(QStringLiteral("riskui/zone-data.hex"));
    CRiskZone* press = addRectangle(7, 1000, 1000, 1400, 1400);
    GraphicModelTestSupport::addHazardWithMeasures(*press, {});
    view.ChangeSelAccessPoint(press);
    command(View::CopyZoneDataCommand);
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    ASSERT_NE(data, nullptr);
    ASSERT_FALSE(golden.isEmpty());
    EXPECT_EQ(data->data(ZoneFormat), golden);

    putOnClipboard(golden);
    view.ChangeSelAccessPoint(target);
    command(View::PasteZoneDataCommand);
    EXPECT_TRUE(app.boxes.empty());
    EXPECT_TRUE(document.IsModified());
    ASSERT_EQ(target->GetRiskCount(), 1u);
    EXPECT_EQ(target->GetGenericRiskData().front()->GetCode(), 1);
    ASSERT_EQ(target->GetModesLst().size(), 1u);
    const RisksAssessmentSpace::ModeData& mode = *target->GetModesLst().front();
    EXPECT_EQ(mode.GetMode(), 1);
    EXPECT_EQ(mode.GetTaskId(), -1);
    EXPECT_EQ(mode.GetDescription(), QStringLiteral("Normal"));
    ASSERT_EQ(mode.GetCount(), 1);
    EXPECT_EQ(mode.GetAt(0)->IsApplied(), 1);
    const auto* measures = mode.GetAt(0)->GetMCData();
    EXPECT_TRUE(!measures || measures->empty());
    EXPECT_TRUE(target->GetSFList().empty());
    EXPECT_EQ(target->UsesImg(), 0);
    // What the template does not carry stays the target's own.
    EXPECT_EQ(target->GetID(), 8);
    EXPECT_EQ(target->GetDescription(), QStringLiteral("Outfeed"));
}
