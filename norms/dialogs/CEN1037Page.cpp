#include "norms/dialogs/CEN1037Page.h"

#include "controls/CMultiLineCheckListBox.h"
#include "norms/dialogs/CEN1037Dlg.h"
#include "norms/dialogs/CalculatorDialogSupport.h"
#include "norms/dialogs/NormTableRows.h"

#include <QLabel>
#include <QVBoxLayout>

using CustomUICtrls::CMultiLineCheckListBox;
using NormativeDialogs::CalculatorDialogSupport::WithId;

namespace NormativeDialogs {

CEN1037Page::CEN1037Page(int index, int kind, const QString& table, std::vector<ListSpec> lists, CEN1037Dlg* owner,
                         QWidget* parent)
    : QWidget(parent), m_index(index), m_kind(kind), m_table(table), m_specs(std::move(lists)), m_owner(owner)
{
    auto* layout = new QVBoxLayout(this);
    for (const ListSpec& spec : m_specs) {
        Section section;
        if (spec.captionId != 0) {
            section.caption = WithId(new QLabel(QString::fromUtf8(spec.captionText), this), spec.captionId);
            layout->addWidget(section.caption);
        }
        section.list = WithId(new CMultiLineCheckListBox(this), spec.listId);
        layout->addWidget(section.list);
        m_sections.push_back(section);
    }
    for (size_t i = 0; i < m_sections.size(); ++i) {
        auto changed = [this, i] {
            updateSectionText(m_sections[i]);
            buildPageText();
        };
        connect(m_sections[i].list, &QListWidget::itemChanged, this, changed);
        connect(m_sections[i].list, &CMultiLineCheckListBox::chkChange, this, changed);
    }
    const QList<NormRow> titles =
        NormTableRows(m_table + QStringLiteral("-TIPOS"), QStringLiteral("TIPO"), QStringLiteral("WHERE [TIPO]=?"), {m_kind});
    if (!titles.isEmpty())
        m_strTitle = titles.front().text;
}

CMultiLineCheckListBox* CEN1037Page::List(int listId) const
{
    for (const Section& section : m_sections) {
        if (section.list->objectName().toInt() == listId)
            return section.list;
    }
    return nullptr;
}

void CEN1037Page::OnInitDialog()
{
    for (size_t i = 0; i < m_sections.size(); ++i) {
        Section& section = m_sections[i];
        const ListSpec& spec = m_specs[i];
        if (section.caption)
            section.caption->setText(CalculatorDialogSupport::Text(QString::fromLatin1(spec.captionKey),
                                                                   section.caption->text()));
        const QSignalBlocker block(section.list);
        section.list->ResetContent();
        if (!NormTableExists(m_table))
            continue;
        for (const NormRow& row : NormTableRows(m_table, QStringLiteral("ID"), QStringLiteral("WHERE [Tipo] = ? AND [Subtipo] = ?"),
                                                {m_kind, spec.subtype}))
            section.list->AddCheckItem(row.text)->setData(Qt::UserRole, row.id);
    }
}

void CEN1037Page::updateSectionText(Section& section)
{
    section.text = (section.caption ? section.caption->text() : QString()) + QStringLiteral("\r\n");
    section.ticked = false;
    for (int i = 0; i < section.list->count(); ++i) {
        if (section.list->GetCheck(i) != 0) {
            section.text += section.list->item(i)->text() + QStringLiteral("\r\n");
            section.ticked = true;
        }
    }
}

void CEN1037Page::buildPageText()
{
    m_strPageText.clear();
    const bool captioned = m_sections.size() > 1;
    if (captioned) {
        std::vector<const Section*> ticked;
        for (const Section& section : m_sections) {
            if (section.ticked)
                ticked.push_back(&section);
        }
        if (!ticked.empty()) {
            m_strPageText = m_strTitle + QStringLiteral(":\r\n\r\n");
            for (size_t i = 0; i < ticked.size(); ++i)
                m_strPageText += ticked[i]->text + (i + 1 < ticked.size() ? QStringLiteral("\r\n") : QString());
        }
    } else {
        const CMultiLineCheckListBox* list = m_sections.front().list;
        QString items;
        for (int i = 0; i < list->count(); ++i) {
            if (list->GetCheck(i) != 0)
                items += list->item(i)->text() + QStringLiteral("\r\n");
        }
        if (!items.isEmpty())
            m_strPageText = m_strTitle + QStringLiteral(":\r\n") + items;
    }
    if (m_owner)
        m_owner->SetPageResult(m_index, m_strPageText);
}

void CEN1037Page::RefreshPageText()
{
    for (Section& section : m_sections)
        updateSectionText(section);
    buildPageText();
}

EN1037Tab1::EN1037Tab1(const QString& table, CEN1037Dlg* owner, QWidget* parent)
    : CEN1037Page(0, 1, table,
                  {{1261, 1, 1410, "IDC_DLGEN1037TAB1ELEC", "Electronics:"},
                   {1263, 2, 1411, "IDC_DLGEN1037TAB1HID", "Hydraulics:"},
                   {1264, 3, 1412, "IDC_DLGEN1037TAB1NEUMA", "Pneumatic:"}},
                  owner, parent)
{
}

CEN1037Tab2::CEN1037Tab2(const QString& table, CEN1037Dlg* owner, QWidget* parent)
    : CEN1037Page(1, 2, table, {{1262, 1, 0, "", ""}}, owner, parent)
{
}

CEN1037Tab3::CEN1037Tab3(const QString& table, CEN1037Dlg* owner, QWidget* parent)
    : CEN1037Page(2, 3, table,
                  {{1876, 2, 1413, "IDC_DLGEN1037TAB1HID", "Hydraulics:"},
                   {1877, 3, 1414, "IDC_DLGEN1037TAB1NEUMA", "Pneumatics:"},
                   {1265, 1, 1415, "IDC_DLGEN1037TAB3MECA", "Mechanicals:"}},
                  owner, parent)
{
}

CEN1037Tab4::CEN1037Tab4(const QString& table, CEN1037Dlg* owner, QWidget* parent)
    : CEN1037Page(3, 4, table, {{1266, 1, 0, "", ""}}, owner, parent)
{
}

} // namespace NormativeDialogs
