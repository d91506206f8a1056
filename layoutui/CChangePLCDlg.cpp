#include "layoutui/CChangePLCDlg.h"

#include "services/IAppInterface.h"
#include "controls/CListCtrlEx.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutIOModule.h"
#include "layout/CLayoutPLC.h"
#include "layout/CLayoutTypedElement.h"
#include "platform/MessageBoxStyles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <iterator>
#include <set>

using namespace LayoutMatrixSpace;

namespace LayoutMatrixUI {

namespace {

const QString RodeSection = QStringLiteral("RODEDEZAV_UI");
const QString MovrekSection = QStringLiteral("MOVREK_UI");

// Of a typed element or an IO module.
long plcIdOf(const CLayoutObject& object)
{
    if (object.IsTypedElement())
        return static_cast<const CLayoutTypedElement&>(object).GetPLC();
    return static_cast<const CLayoutIOModule&>(object).GetPLC();
}

} // namespace

CChangePLCDlg::CChangePLCDlg(QWidget* parent, CMovrekDoc* document)
    : QDialog(parent)
    , m_document(document)
    , m_notAssigned(
          IAppInterface::TextOf(MovrekSection, QStringLiteral("IDC_NOTASSIGNED"), QStringLiteral("Not assigned")))
    , m_list(new CustomUICtrls::CListCtrlEx(this))
    , m_plcs(new QComboBox(this))
    , m_ok(new QPushButton(this))
{
    setWindowTitle(
        IAppInterface::TextOf(RodeSection, QStringLiteral("IDC_DLGCAPCHGPLC"), QStringLiteral("Change PLC")));
    m_list->setObjectName(QString::number(IDC_ELEMENT_LIST));
    m_plcs->setObjectName(QString::number(IDC_PLC_COMBO));
    m_plcs->hide();
    m_ok->setObjectName(QString::number(IDC_OK));
    m_ok->setText(IAppInterface::TextOf(MovrekSection, QStringLiteral("OK_BUTTON"), QStringLiteral("OK")));
    m_ok->setDefault(true);
    connect(m_ok, &QPushButton::clicked, this, &CChangePLCDlg::OnBnClickedOk);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_ok);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    // 429 x 200 dialog units.
    resize(644, 325);
}

CChangePLCDlg::~CChangePLCDlg() = default;

void CChangePLCDlg::SetElements(CLayoutObjectList* elements)
{
    m_elements = elements;
}

int CChangePLCDlg::DoModal()
{
    if (OnInitDialog())
        exec();
    return QDialog::Accepted;
}

bool CChangePLCDlg::OnInitDialog()
{
    if (!m_elements)
        return false;
    PopulatePLCs();
    PrepareListHeaders();
    PopulateElements();
    return true;
}

void CChangePLCDlg::PopulatePLCs()
{
    m_plcs->clear();
    m_plcs->addItem(m_notAssigned, QVariant::fromValue<qlonglong>(-1));
    if (m_document) {
        // Only the PLCs the layout's elements use are offered, in the order of their ids.
        std::set<CLayoutPLC*> used;
        m_document->GetPLCsForElementList(m_document->GetLayoutElementLst(), used);
        std::vector<CLayoutPLC*> plcs(used.begin(), used.end());
        std::ranges::sort(plcs, {}, [](const CLayoutPLC* plc) { return plc->GetId(); });
        for (const CLayoutPLC* plc : plcs) {
            QString tag;
            plc->GetTagId(tag);
            m_plcs->addItem(QStringLiteral("%1 -%2").arg(tag, plc->GetDescription()),
                            QVariant::fromValue<qlonglong>(plc->GetId()));
        }
    }
    m_plcs->setCurrentIndex(0);
}

void CChangePLCDlg::PrepareListHeaders()
{
    using CustomUICtrls::CListCtrlEx;
    m_list->DeleteAllColumns();
    const struct
    {
        const char* key;
        const char* english;
        int width;
        int comparer;
    } columns[] = {
        {"COL_MATRIX", "Matrix Code", 75, CListCtrlEx::ComparerNumberString},
        {"LABEL_FUNCDESC", "Functional Description", 200, CListCtrlEx::ComparerStringNoCase},
        {"COL_SOURCE", "Source", 50, CListCtrlEx::ComparerNumberString},
        {"COL_DEST", "Destination", 275, CListCtrlEx::ComparerStringNoCase},
    };
    for (int column = 0; column < int(std::size(columns)); ++column) {
        const auto& entry = columns[column];
        const QString title =
            IAppInterface::TextOf(RodeSection, QString::fromLatin1(entry.key), QString::fromLatin1(entry.english));
        m_list->InsertColumn(column, title, CListCtrlEx::FormatLeft, entry.width);
        m_list->SetColumnSorting(column, CListCtrlEx::SortToggle, entry.comparer);
    }
    m_list->SetColumnEditor(
        ColumnDestination,
        [this](QWidget**, int, int, QString& cell, quintptr, CustomUICtrls::CListCtrlEx*, int) {
            m_plcs->setCurrentIndex(m_plcs->findText(cell, Qt::MatchStartsWith));
            return 1;
        },
        [this](QWidget**, int row, int, QString& cell, quintptr, CustomUICtrls::CListCtrlEx*, int) {
            const int chosen = m_plcs->currentIndex();
            if (chosen >= 0) {
                cell = m_plcs->itemText(chosen);
                SetPLC(row, long(m_plcs->itemData(chosen).toLongLong()), cell);
                return 1;
            }
            cell = m_plcs->currentText();
            return SetPLC(row, -1, cell) ? 1 : 0;
        },
        m_plcs);
}

void CChangePLCDlg::PopulateElements()
{
    m_list->DeleteAllItems();
    int position = 0;
    for (CLayoutObject* object : *m_elements) {
        if (object && (object->IsTypedElement() || object->IsIOModule()))
            AddElementToList(object, position);
        ++position;
    }
}

void CChangePLCDlg::AddElementToList(CLayoutObject* object, int position)
{
    auto* element = static_cast<CLayoutElement*>(object);
    QString tag;
    if (object->IsTypedElement())
        static_cast<CLayoutTypedElement*>(object)->GetTagId(tag, 0);
    else
        element->GetTagId(tag);
    const long plcId = plcIdOf(*object);
    const int row = m_list->InsertItem(m_list->GetItemCount(), tag, -1, quintptr(position));
    m_list->SetItemText(row, ColumnDescription, element->GetDescription());
    m_list->SetItemText(row, ColumnSource, plcId < 0 ? m_notAssigned : QString::number(plcId));
    m_list->SetItemText(row, ColumnDestination, DestinationText(plcId));
}

QString CChangePLCDlg::DestinationText(long plcId) const
{
    for (int item = 0; item < m_plcs->count(); ++item)
        if (m_plcs->itemData(item).toLongLong() == plcId)
            return m_plcs->itemText(item);
    return m_notAssigned;
}

CLayoutObject* CChangePLCDlg::ElementOfRow(int row) const
{
    if (!m_elements || row < 0 || row >= m_list->GetItemCount())
        return nullptr;
    const quintptr position = m_list->GetItemData(row);
    if (position >= m_elements->size())
        return nullptr;
    return *std::next(m_elements->begin(), std::ptrdiff_t(position));
}

bool CChangePLCDlg::SetPLC(int row, long plcId, const QString&)
{
    CLayoutObject* object = m_document ? ElementOfRow(row) : nullptr;
    if (!object)
        return false;
    if (object->IsTypedElement()) {
        auto* typed = static_cast<CLayoutTypedElement*>(object);
        // No PLC has no parameters to mismatch: the element is simply left without one.
        if (plcId < 0) {
            typed->SetPLC(-1, 1);
        } else if (m_document->VerifyPLCForElement(plcId, typed)) {
            typed->SetPLC(plcId, 0);
        } else {
            if (IAppInterface* app = IAppInterface::instance())
                app->DoMessageBox(
                    IAppInterface::TextOf(RodeSection, QStringLiteral("MSG_NOMATCHPLCPARAMS"),
                         QStringLiteral("The number of parameters of the source PLC is not the same as the "
                                        "destination PLC.\nSource PLC parameters will be erased.")),
                    MsgBox::MB_OK);
            typed->SetPLC(plcId, 1);
        }
        return true;
    }
    if (object->IsIOModule()) {
        static_cast<CLayoutIOModule*>(object)->SetPLC(plcId);
        return true;
    }
    return false;
}

void CChangePLCDlg::OnBnClickedOk()
{
    m_list->HideEditor(1);
    if (m_document && m_elements) {
        for (CLayoutObject* object : *m_elements) {
            if (!object || !(object->IsTypedElement() || object->IsIOModule())
                || m_document->LayoutGetPLCById(plcIdOf(*object)))
                continue;
            if (object->IsTypedElement())
                static_cast<CLayoutTypedElement*>(object)->SetPLC(-1, 1);
            else if (object->IsIOModule())
                static_cast<CLayoutIOModule*>(object)->SetPLC(-1);
        }
    }
    done(QDialog::Accepted);
}

void CChangePLCDlg::reject()
{
    OnBnClickedOk();
}

} // namespace LayoutMatrixUI
