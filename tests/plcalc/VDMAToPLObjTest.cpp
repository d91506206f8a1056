#include "VDMALibraryFixture.h"

#include "plcalc/BElement.h"
#include "plcalc/CVDMAToPLObj.h"
#include "plcalc/Subsistema.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace PerformanceLevelCalculation;

namespace {

class VDMAToPLObjTest : public VDMALibraryFixture
{
protected:
    quint32 convert(const char* device, Subsistema& subsystem)
    {
        return CVDMAToPLObj(Manufacturer, DeviceRecord(device), Usecase(device), subsystem).GetSBFailCount();
    }
    quint32 convert(const char* device, Subsistema& subsystem, BElement& element)
    {
        return CVDMAToPLObj(Manufacturer, DeviceRecord(device), Usecase(device), subsystem, element).GetSBFailCount();
    }
};

std::array<quint8, 6> requirements(const Subsistema& s)
{
    std::array<quint8, 6> flags{};
    for (int i = 0; i < 6; ++i)
        flags[size_t(i)] = s.GetRequeriment(i);
    return flags;
}

TEST_F(VDMAToPLObjTest, DevicesRatedAsSubsystems)
{
    // Requirement flags: basic, well-tried principles, well-tried components, single fault,
    // low demand rate, accumulated faults.
    const struct {
        const char* device;
        unsigned usecase;
        sbCategories category;
        char pl;
        double pfh;
        int bound;
        double missionTime;
        quint32 failures;
        std::array<quint8, 6> requirements;
    } cases[] = {
        {"CTRL", 0, CategoryB, 'd', 2.5e-8, 0, 20.0, 0, {1, 0, 0, 0, 0, 0}},
        // Not one of the five texts: no PL, yet no failure for a type 1 device.
        {"CTRL", 1, Category3, '-', 1e-7, 0, 10.0, 0, {1, 1, 1, 1, 0, 0}},
        {"CURTAIN", 0, Category2, 'c', 1.73e-6, 1, 15.0, 0, {1, 1, 1, 0, 1, 0}},
        // A type 4 device without a PL has no typical PFH: counted by itself and by the conversion.
        {"CURTAIN", 1, Category4, '-', 0.0, 1, 20.0, 2, {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.device) + " " + std::to_string(c.usecase));
        Subsistema s;
        const CVDMAToPLObj conversion(Manufacturer, DeviceRecord(c.device), Usecase(c.device, c.usecase), s);
        EXPECT_EQ(conversion.GetSBFailCount(), c.failures);
        EXPECT_EQ(s.GetName(), Device(c.device).GetName());
        EXPECT_EQ(s.GetDocumentation(), Device(c.device).GetDescription());
        EXPECT_EQ(s.GetReference(), Device(c.device).GetPartNumber());
        EXPECT_EQ(s.GetManufacturer(), Manufacturer);
        EXPECT_EQ(s.GetCategory(), c.category);
        EXPECT_EQ(s.GetPLFrom(), PLDirect);
        EXPECT_EQ(std::as_const(s).GetPL(), c.pl);
        EXPECT_EQ(s.GetPLDirectNoBind(), QString(QChar::fromLatin1(c.pl)));
        EXPECT_DOUBLE_EQ(s.GetDirectPFh(), c.pfh);
        EXPECT_EQ(s.IsPLPFhBinded(), c.bound);
        EXPECT_EQ(s.GetMT(), c.missionTime);
        EXPECT_EQ(requirements(s), c.requirements);
    }
}

TEST_F(VDMAToPLObjTest, TypicalPFhOfEachPLGivesThatPLBack)
{
    const struct {
        const char* text;
        double pfh;
    } cases[] = {{"PL_a", 3.16e-5}, {"pl_B", 5.48e-6}, {"Pl_c", 1.73e-6}, {"PL_D", 3.16e-7}, {"pl_e", 3.16e-8}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        VDMAUsecaseRecord usecase = Usecase("CURTAIN");
        usecase.PL = QString::fromLatin1(c.text);
        Subsistema s;
        EXPECT_EQ(CVDMAToPLObj(Manufacturer, DeviceRecord("CURTAIN"), usecase, s).GetSBFailCount(), 0u);
        EXPECT_DOUBLE_EQ(s.GetDirectPFh(), c.pfh);
        // The PL follows the bound PFH, which must fall in the library's PL.
        EXPECT_EQ(s.GetPL(), QChar::fromLatin1(c.text[3]).toLower().toLatin1());
    }
}

TEST_F(VDMAToPLObjTest, CategoriesOfTheLibrary)
{
    const struct {
        qint32 library;
        sbCategories category;
        bool converted;
    } cases[] = {
        {1, Category1, true},
        {2, Category2, true},
        {3, Category3, true},
        {4, Category4, true},
        {VDMAUsecaseRecord::CategoryNotApplicable, CategoryB, true},
        {VDMAUsecaseRecord::CategoryNotGiven, CategoryNotSet, true},
        {0, Category2, false},
        {5, Category2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.library);
        VDMAUsecaseRecord usecase = Usecase("CTRL");
        usecase.Category = c.library;
        Subsistema s;
        s.SetCategory(Category2);
        const CVDMAToPLObj conversion(Manufacturer, DeviceRecord("CTRL"), usecase, s);
        EXPECT_EQ(s.GetCategory(), c.category);
        EXPECT_EQ(s.GetName(), QStringLiteral("Safety controller"));
        // A refused category stops before any PL data: counted by the category and the conversion.
        EXPECT_EQ(conversion.GetSBFailCount(), c.converted ? 0u : 2u);
        EXPECT_EQ(s.GetPLFrom(), c.converted ? PLDirect : PLFromCategory);
        EXPECT_DOUBLE_EQ(s.GetDirectPFh(), c.converted ? 2.5e-8 : 0.0);
    }
}

TEST_F(VDMAToPLObjTest, ComponentsAreNoSubsystems)
{
    for (const char* device : {"CONTACTOR", "VALVE"}) {
        Subsistema s;
        EXPECT_EQ(convert(device, s), 1u) << device;
        EXPECT_EQ(s.GetPLFrom(), PLFromCategory) << device;
        EXPECT_EQ(s.GetName(), Device(device).GetName()) << device;
    }
}

TEST_F(VDMAToPLObjTest, DevicesRatedAsElements)
{
    Subsistema contactorSb;
    BElement contactor;
    EXPECT_EQ(convert("CONTACTOR", contactorSb, contactor), 0u);
    EXPECT_EQ(contactorSb.GetCategory(), Category1);
    EXPECT_EQ(contactorSb.GetName(), QStringLiteral("Contactor"));
    EXPECT_EQ(contactor.GetName(), QStringLiteral("Contactor"));
    EXPECT_EQ(contactor.GetDocumentation(), QStringLiteral("Force-guided contactor"));
    EXPECT_EQ(contactor.GetReference(), QStringLiteral("K-3"));
    EXPECT_EQ(contactor.GetManufacturer(), Manufacturer);
    EXPECT_EQ(contactor.GetMTTFdFrom(), ElementMTTFdFromB10d);
    EXPECT_EQ(contactor.GetB10d(), 1300000.0);
    EXPECT_EQ(contactor.GetMT(), 20.0);
    EXPECT_EQ(contactor.GetSFNop(), 0.0);
    // Without operations there is no MTTFd to derive; the safety function's nop gives it.
    EXPECT_EQ(contactor.GetMTTFdElements(), 0.0);
    contactor.SetNop(1000.0);
    EXPECT_DOUBLE_EQ(contactor.GetMTTFd(), 13000.0);

    Subsistema valveSb;
    BElement valve;
    valve.SetMTTFdFrom(ElementMTTFdFromB10d);
    EXPECT_EQ(convert("VALVE", valveSb, valve), 0u);
    EXPECT_EQ(valveSb.GetCategory(), CategoryNotSet) << "the library gives the valve no category";
    EXPECT_EQ(valve.GetMTTFdFrom(), ElementMTTFdDirect);
    EXPECT_EQ(valve.GetMTTFdDirect(), 150.0);
    EXPECT_EQ(valve.GetMT(), 25.0);

    // A subsystem device converted as an element gives the element its texts only.
    Subsistema controllerSb;
    BElement controller;
    EXPECT_EQ(convert("CTRL", controllerSb, controller), 0u);
    EXPECT_EQ(controller.GetName(), QStringLiteral("Safety controller"));
    EXPECT_EQ(controller.GetMTTFdFrom(), ElementMTTFdDirect);
    EXPECT_EQ(controller.GetMTTFdDirect(), BElement().GetMTTFdDirect());
    EXPECT_EQ(controllerSb.GetPLFrom(), PLFromCategory);
}

TEST_F(VDMAToPLObjTest, RefusedCategoryLeavesTheElementAlone)
{
    VDMAUsecaseRecord usecase = Usecase("VALVE");
    usecase.Category = 7;
    Subsistema s;
    BElement e;
    EXPECT_EQ(CVDMAToPLObj(Manufacturer, DeviceRecord("VALVE"), usecase, s, e).GetSBFailCount(), 2u);
    EXPECT_EQ(e.GetName(), QString());
    EXPECT_EQ(e.GetMTTFdDirect(), BElement().GetMTTFdDirect());
}

TEST_F(VDMAToPLObjTest, ReadsTheIconOnlyFromTheLibraryFolder)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString folder = dir.filePath(QStringLiteral("lib"));
    QImage icon(4, 4, QImage::Format_RGB32);
    icon.fill(Qt::red);
    // Every refused name names a picture that is there.
    for (const QString& path : {QStringLiteral("lib/controller.png"), QStringLiteral("lib/img/controller.png"),
                                QStringLiteral("lib/C:controller.png"), QStringLiteral("lib/a..png"),
                                QStringLiteral("outside.png")}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(dir.filePath(path)).absolutePath()));
        ASSERT_TRUE(icon.save(dir.filePath(path), "PNG")) << path.toStdString();
    }
    const struct {
        QString name;
        bool loaded;
    } cases[] = {
        {QStringLiteral("controller.png"), true},
        {QStringLiteral("missing.png"), false},
        {QStringLiteral("img/controller.png"), false},
        {QStringLiteral("img\\controller.png"), false},
        {QStringLiteral("../outside.png"), false},
        {QStringLiteral("..\\outside.png"), false},
        {QStringLiteral("a..png"), false},
        {QStringLiteral("C:controller.png"), false},
        {dir.filePath(QStringLiteral("outside.png")), false},
        {dir.filePath(QStringLiteral("lib/controller.png")), false},
    };
    const QString library = VdmaTestFiles::ReadFixture(QStringLiteral("pl-devices.xml"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        QString text = library;
        text.replace(QStringLiteral("<IconFileName>controller.png</IconFileName>"),
                     QStringLiteral("<IconFileName>%1</IconFileName>").arg(c.name));
        ASSERT_TRUE(Load(VdmaTestFiles::Write(dir, QStringLiteral("lib/library.xml"), text)));
        Subsistema s;
        EXPECT_EQ(convert("CTRL", s), 0u);
        EXPECT_EQ(s.HasPicture(), c.loaded ? 1 : 0);
        EXPECT_EQ(std::as_const(s).GetPL(), 'd');
    }
}

TEST_F(VDMAToPLObjTest, IconsGoToWhatTheDeviceRates)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString library = VdmaTestFiles::ReadFixture(QStringLiteral("pl-devices.xml"));
    const QString path = VdmaTestFiles::Write(dir, QStringLiteral("library.xml"), library);
    QImage icon(4, 4, QImage::Format_RGB32);
    icon.fill(Qt::blue);
    for (const char* name : {"controller.png", "contactor.png"})
        ASSERT_TRUE(icon.save(dir.filePath(QString::fromLatin1(name)), "PNG"));
    ASSERT_TRUE(Load(path));

    Subsistema contactorSb;
    BElement contactor;
    convert("CONTACTOR", contactorSb, contactor);
    EXPECT_NE(contactor.GetPicture(), nullptr);
    EXPECT_EQ(contactorSb.HasPicture(), 0);

    Subsistema controllerSb;
    BElement controller;
    convert("CTRL", controllerSb, controller);
    EXPECT_EQ(controller.GetPicture(), nullptr);
    EXPECT_EQ(controllerSb.HasPicture(), 1);
}

TEST(VDMADeviceRecord, DeviceOfNoLibraryHasNoIcon)
{
    const VDMADeviceRecord device{QStringLiteral("n"), {}, {}, QStringLiteral("icon.png"), {}};
    EXPECT_EQ(device.IconPath(), QString());
    const VDMADeviceRecord inFolder{QStringLiteral("n"), {}, {}, QStringLiteral("icon.png"),
                                    QStringLiteral("/srv/libs/")};
    EXPECT_EQ(inFolder.IconPath(), QStringLiteral("/srv/libs/icon.png"));
}

} // namespace
