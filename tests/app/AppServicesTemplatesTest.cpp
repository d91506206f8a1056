// Reading safety-function template files.
#include "AppServicesFixture.h"
#include "PipeWithoutWriter.h"

#include "../riskdata/ZoneFormsTestSupport.h"

#include <QDir>
#include <QFile>

namespace {

using PerformanceLevelCalculation::FuncData;
using PerformanceLevelCalculation::Subsistema;

constexpr quint32 TPX = 0x00585054;
constexpr quint32 TPL = 0x004C5054;

// A safety function in the current form with one subsystem.
QByteArray currentFunction()
{
    FuncData function;
    function.SetCode(17);
    function.SetName(QStringLiteral("Guard door"));
    function.AllocateSubsystems();
    function.AddSubsistema(new Subsistema());
    return storedBytes([&](CArchive& ar) {
        function.Serialize(ar, 0x00010065, 0);
        function.SerializeSubsistemas(ar);
    });
}

QByteArray header(quint32 magic, quint8 kind)
{
    return ZoneFormsTest::fields(magic, kind);
}

class AppTemplates : public AppServicesFixture
{
protected:
    QString write(const char* name, const QByteArray& bytes) const
    {
        const QString path = QDir(dir.path()).filePath(QLatin1String(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
        return path;
    }
};

TEST_F(AppTemplates, ReadsTheFunctionOfBothMagics)
{
    struct Row
    {
        quint32 magic;
        QByteArray body;
        size_t subsystems;
    };
    for (const Row& row : {Row{TPX, currentFunction(), 1}, Row{TPL, ZoneFormsTest::function131(17, QStringLiteral("Guard door")) + ZoneFormsTest::fields(qint32(0)), 0}}) {
        SCOPED_TRACE(row.magic);
        FuncData function;
        ASSERT_EQ(host->ImportSafetyFunctionTemplate(write("sf.tpl", header(row.magic, 3) + row.body), function), 1);
        EXPECT_EQ(function.GetName(), QStringLiteral("Guard door"));
        EXPECT_EQ(function.GetCode(), 0u);
        EXPECT_EQ(function.GetSubsistemas() ? function.GetSubsistemas()->size() : 0u, row.subsystems);
        EXPECT_TRUE(host->boxes.empty());
    }
}

TEST_F(AppTemplates, FailuresLeaveTheFunctionAlone)
{
    struct Row
    {
        const char* name;
        QString path;
        QString message; // empty: no message
    };
    const Row rows[] = {
        {"missing file", QDir(dir.path()).filePath(QStringLiteral("none.tpl")),
         QStringLiteral("ERROR: Could not load template file.")},
        {"other magic", write("ctp.tpl", header(0x00505443, 3) + currentFunction()),
         QStringLiteral("ERROR: Template file is not a valid template file.")},
        {"subsystem template", write("sb.tpl", header(TPL, 8) + currentFunction()),
         QStringLiteral("The file you have selected does not belong to a safety function.\nOnly safety functions "
                        "could be loaded on zones.")},
        {"damaged function", write("short.tpl", header(TPX, 3) + currentFunction().left(20)), QString()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host->boxes.clear();
        FuncData function;
        function.SetName(QStringLiteral("kept"));
        EXPECT_EQ(host->ImportSafetyFunctionTemplate(row.path, function), 0);
        EXPECT_EQ(function.GetName(), QStringLiteral("kept"));
        if (row.message.isEmpty()) {
            EXPECT_TRUE(host->boxes.empty());
            continue;
        }
        ASSERT_EQ(host->boxes.size(), 1u);
        EXPECT_EQ(host->boxes[0].prompt, row.message);
        EXPECT_EQ(host->boxes[0].style, unsigned(MsgBox::MB_ICONERROR));
    }
}

TEST_F(AppTemplates, APipeChosenAsATemplateIsRefusedWithoutWaiting)
{
    FuncData function;
    EXPECT_FALSE(WaitedOnPipe(QStringLiteral("sf.tpl"), [&](const QString& pipe) {
        EXPECT_EQ(host->ImportSafetyFunctionTemplate(pipe, function), 0);
    }));
    ASSERT_EQ(host->boxes.size(), 1u);
    EXPECT_EQ(host->boxes[0].prompt, QStringLiteral("ERROR: Could not load template file."));
}

} // namespace
