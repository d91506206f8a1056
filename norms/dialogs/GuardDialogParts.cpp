#include "norms/dialogs/GuardDialogParts.h"

#include "app/CMovrekAppServices.h"
#include "app/CQentarLanguageDb.h"
#include "controls/CMenuButtonImage.h"
#include "controls/CNumEditCtrl.h"
#include "controls/CStaticPicture.h"
#include "norms/TableOpResult.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "platform/MessageBoxStyles.h"
#include "riskdata/MCData.h"
#include "riskdata/collectionOfValueItemForDialog.h"
#include "serialization/SafeFormat.h"

#include <QComboBox>
#include <QDir>
#include <QSignalBlocker>

#include <algorithm>

namespace NormativeDialogs::GuardDialogParts {

CQentarLanguageDb* LanguageDb()
{
    CMovrekAppServices* services = CMovrekAppServices::Instance();
    return services ? &services->GetLanguageDb() : nullptr;
}

WholeNumberField* WholeNumberEdit(QWidget* parent, int id, float maximum, WholeNumberField::Rounding toWhole)
{
    auto* edit = CalculatorDialogSupport::WithId(new WholeNumberField(parent, std::move(toWhole)), id);
    edit->SetRange(0.0f, maximum);
    edit->SetValue(0.0f);
    return edit;
}

int WholeValue(CustomUICtrls::CNumEditCtrl* edit)
{
    auto* field = qobject_cast<WholeNumberField*>(edit);
    return field ? field->WholeNumber() : 0;
}

QString NameById(const QString& table, int id)
{
    QString name;
    IAppInterface* app = IAppInterface::instance();
    if (!app || !app->GetDescByID(table, QStringLiteral("ID"), id, name))
        return {};
    return name;
}

QString FigureById(const QString& table, int id)
{
    CQentarLanguageDb* db = LanguageDb();
    if (!db)
        return {};
    CppSQLite3Query row = db->GetRecordsFromTable(table, QStringLiteral("WHERE [ID]=? LIMIT 1"), {}, {id});
    return row.isNull() || row.eof() ? QString() : row.getStringField(QStringLiteral("Figura"));
}

QString ImageFile(const QString& name)
{
    const IAppInterface* app = IAppInterface::instance();
    return (app ? app->GetImagePath() : QString()) + name;
}

void ReportMissingImage(const QString& path)
{
    CalculatorDialogSupport::Message(
        SafeFormat(CalculatorDialogSupport::Text(QStringLiteral("MSG_IMGLOAD_ERR"), QStringLiteral("Image file %s not found")),
                   {QDir::toNativeSeparators(path)}),
        MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

void ShowMeasurePicture(CustomUICtrls::CMenuButtonImage& button, const RisksAssessmentSpace::MCData* measure)
{
    if (measure && measure->GetPicture3())
        button.SetSelectedPicture(measure->GetPicture3(), 1);
}

CustomUICtrls::CMenuButtonImage* MakeImageButton(QWidget* parent, int buttonId, int displayId, bool readOnly,
                                                 CustomUICtrls::CStaticPicture** display)
{
    auto* view = CalculatorDialogSupport::WithId(new CustomUICtrls::CStaticPicture(parent), displayId);
    auto* button = CalculatorDialogSupport::WithId(new CustomUICtrls::CMenuButtonImage(parent), buttonId);
    button->setText(CalculatorDialogSupport::Text(QStringLiteral("IDC_BTADDIMAGE"), QStringLiteral("Add Image")));
    button->EnableCreationOfTempFiles(1);
    button->SetStaticCtrlForPicDisplay(view);
    button->setEnabled(!readOnly);
    if (display)
        *display = view;
    return button;
}

void TakeOwnPicture(TableOpResult& result, const CustomUICtrls::CMenuButtonImage* button)
{
    if (button && button->IsPictureSelected())
        result.strPicture3 = button->GetImageFileName();
}

bool RestoreWholeNumbers(RisksAssessmentSpace::collectionOfValueItemForDialog& values,
                         const std::vector<CustomUICtrls::CNumEditCtrl*>& edits)
{
    for (CustomUICtrls::CNumEditCtrl* edit : edits) {
        int value = 0;
        values.SyncLongValue(quint32(edit->objectName().toInt()), &value, 0, false);
        edit->SetValue(float(value));
    }
    return values.GetItemCount() > 0;
}

bool SaveWholeNumbers(RisksAssessmentSpace::collectionOfValueItemForDialog& values,
                      const std::vector<CustomUICtrls::CNumEditCtrl*>& edits)
{
    if (values.GetItemCount() == 0)
        return false;
    for (CustomUICtrls::CNumEditCtrl* edit : edits)
        if (!values.UpdateValue(quint32(edit->objectName().toInt()), QVariant::fromValue<qint32>(WholeValue(edit))))
            return false;
    return true;
}

void FillIdList(QComboBox* list, const std::vector<int>& ids, const QString& namesTable)
{
    std::vector<std::pair<QString, int>> entries;
    for (const int id : ids) {
        const QString name = NameById(namesTable, id);
        if (!name.isEmpty())
            entries.emplace_back(name, id);
    }
    // Sorted by text as the engineer reads them; the same order in every locale.
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    const QSignalBlocker quiet(list);
    list->clear();
    for (const auto& [name, id] : entries)
        list->addItem(name, id);
    list->setCurrentIndex(-1);
}

int SelectedId(const QComboBox* list)
{
    return list->currentIndex() < 0 ? 0 : list->currentData().toInt();
}

bool SelectId(QComboBox* list, int id)
{
    const int at = list->findData(id);
    if (at >= 0)
        list->setCurrentIndex(at);
    return at >= 0;
}

QString SizeRangeText(const OpeningTable& table, int type, int part)
{
    const auto range = table.SizeRange(type, part);
    return range ? QString::asprintf("a  > %d  a <= %d", range->first, range->second) : QString();
}

bool ListStructureHeights(QComboBox* list, const ReachingOverTable& table)
{
    const int chosen = SelectedId(list);
    list->clear();
    for (const int b : table.StructureHeights())
        list->addItem(QString::number(b), b);
    if (list->count() == 0)
        return false;
    if (!SelectId(list, chosen))
        list->setCurrentIndex(0);
    return true;
}

void ListDistances(QComboBox* list, const ReachingOverTable& table, int a, int b)
{
    list->clear();
    for (const ReachingOverRow& row : table.RowsOf(table.FindTableHeight(a, b), b))
        list->addItem(QString::number(row.cro), row.cro);
    if (list->count() == 0)
        list->addItem(QStringLiteral("0"), 0);
    list->setCurrentIndex(0);
}

QString ReachingOverText(int a, int b, int c, int maxZoneHeight, bool lowRisk, const QString& addMeasureNote)
{
    using CalculatorDialogSupport::Text;
    // Below this structure height the standard asks for additional measures.
    constexpr int additionalMeasureHeight = 1400;
    if (a > maxZoneHeight)
        return SafeFormat(Text(QStringLiteral("IDC_DLGEN294ERR1"),
                               QStringLiteral("For heights >= %d mm, the installation of a perimeter protection is not required.")),
                          {maxZoneHeight});
    QString text = c != 0 ? SafeFormat(Text(QStringLiteral("IDC_DLGEN294TAB1"), QStringLiteral("A=%d mm , B=%d mm , C=%d mm")), {a, b, c})
                          : SafeFormat(Text(QStringLiteral("IDC_DLGEN294TAB2"), QStringLiteral("A=%d mm , B=%d mm , C= Not required.")),
                                       {a, b});
    if (b < additionalMeasureHeight && !lowRisk)
        text += QStringLiteral("\r\n") + addMeasureNote;
    return text;
}

bool HoleAccepted(const OpeningTable& table, int size, const QComboBox* types, const QComboBox* parts)
{
    if (types->currentIndex() < 0 || parts->currentIndex() < 0) {
        CalculatorDialogSupport::Message(CalculatorDialogSupport::Text(QStringLiteral("IDC_EN294_4ERR2"),
                                                                       QStringLiteral("You must select a type of hole and a body part")),
                                         MsgBox::MB_OK);
        return false;
    }
    if (!table.Find(size, SelectedId(types), SelectedId(parts))) {
        CalculatorDialogSupport::Message(
            CalculatorDialogSupport::Text(QStringLiteral("IDC_EN294_4ERR3"),
                                          QStringLiteral("You must enter a size for the hole.\nThe size of the hole will "
                                                         "depend on the selected body part.")),
            MsgBox::MB_OK);
        return false;
    }
    return true;
}

bool ShowRowFigure(const QString& table, int id, CustomUICtrls::CStaticPicture* view, NormFigure& figure,
                   QString& pictureFile)
{
    const QString name = FigureById(table, id);
    if (name.isEmpty())
        return false;
    const QString path = ImageFile(name);
    if (!figure.Show(path, view)) {
        ReportMissingImage(path);
        return false;
    }
    pictureFile = path;
    return true;
}

bool NormFigure::Show(const QString& path, CustomUICtrls::CStaticPicture* view)
{
    m_picture.Free();
    m_loaded = !path.isEmpty() && m_picture.Load(path) != 0;
    if (view) {
        if (m_loaded)
            view->SetPicture(&m_picture);
        else
            view->RemovePicture();
    }
    return m_loaded;
}

void NormFigure::Clear(CustomUICtrls::CStaticPicture* view)
{
    m_picture.Free();
    m_loaded = false;
    if (view)
        view->RemovePicture();
}

} // namespace NormativeDialogs::GuardDialogParts
