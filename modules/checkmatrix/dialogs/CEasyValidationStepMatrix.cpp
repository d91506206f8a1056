// The step matrix of the step-by-step validation: one row per test of the input, one column
// per output it acts on.
#include "modules/checkmatrix/CGridCellTip.h"
#include "modules/checkmatrix/CheckMatrixModule.h"
#include "modules/checkmatrix/dialogs/CEasyValTestDlg.h"
#include "modules/checkmatrix/dialogs/CEasyValidationDlg.h"
#include "modules/checkmatrix/dialogs/CStepCheckCell.h"
#include "modules/checkmatrix/dialogs/TestCells.h"

#include "app/CMovrekAppServices.h"
#include "controls/grid/CTableCtrl.h"
#include "controls/grid/TableDrawing.h"
#include "controls/grid/button_cell_data.h"
#include "controls/grid/fixed_cell_data.h"
#include "document/CMovrekDoc.h"
#include "layout/CLayoutContainer.h"
#include "layout/CLayoutLink.h"
#include "layout/CValidableElement.h"
#include "platform/ColorRef.h"

#include <QApplication>
#include <QCursor>
#include <QPalette>

#include <map>

using namespace LayoutMatrixSpace;
using namespace CustomUICtrls;
using namespace CheckMatrixModule;
using CheckMatrixDialogs::CStepCheckCell;

namespace StepMatrixDetail {

constexpr int CellMargin = 2;
constexpr unsigned RowHeight = 22;
constexpr quint32 CentredText = DT_CENTER | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;
constexpr quint32 LeftText = DT_LEFT | DT_VCENTER | DT_WORDBREAK | DT_NOPREFIX;
const quint32 PassedColour = RGBValue(0, 255, 0);
const quint32 FailedColour = RGBValue(255, 0, 0);

const CLayoutElement* elementOf(const CLayoutObject* object) { return static_cast<const CLayoutElement*>(object); }

ValidationParamList copyOf(const ValidationParamList& steps)
{
    ValidationParamList copy;
    for (const auto& step : steps)
        copy.push_back(std::make_unique<ValidationParam>(*step));
    return copy;
}

// Same tests with the same results and notes.
bool sameSteps(const ValidationParamList& a, const ValidationParamList& b)
{
    return CompareValidationLists(a, b)
           && std::equal(a.begin(), a.end(), b.begin(), [](const auto& x, const auto& y) {
                  return x->GetPassed() == y->GetPassed() && x->GetNote() == y->GetNote();
              });
}

} // namespace StepMatrixDetail
using namespace StepMatrixDetail;

const ValidationParamList& CEasyValidationDlg::InputTests() const
{
    static const ValidationParamList none;
    const auto* validable = dynamic_cast<const CValidableElement*>(m_input);
    return validable ? validable->GetValidationParams() : none;
}

void CEasyValidationDlg::CopyPairSteps()
{
    const ValidationParamList& tests = InputTests();
    m_pairSteps.clear();
    for (OutLinkPair& pair : m_outputs) {
        const ValidationParamList* stored = pair.link->GetStepbyStepValParams(elementOf(pair.output)->GetId(), 0);
        if (stored && CompareValidationLists(tests, *stored)) {
            m_pairSteps.push_back(copyOf(*stored));
            continue;
        }
        // Steps of other tests start again, failed, from the input's tests.
        ValidationParamList renewed = copyOf(tests);
        pair.notes.clear();
        for (const auto& step : renewed) {
            step->SetPassed(0);
            pair.notes.append(step->GetNote());
        }
        m_pairSteps.push_back(std::move(renewed));
    }
}

ValidationParamList* CEasyValidationDlg::PairSteps(int pairIndex)
{
    return pairIndex >= 0 && pairIndex < int(m_pairSteps.size()) ? &m_pairSteps[size_t(pairIndex)] : nullptr;
}

void CEasyValidationDlg::SetupStepGrid()
{
    m_modified = false;
    m_grid->DeleteAllRows(false);
    m_grid->SetTableSizes(75, RowHeight, 2, 3, true, true, 0);
    // The table shares the view's height among its first rows; the headers would take all of
    // it and push the tests out of sight, so they start at one line and grow to their contents.
    for (unsigned row = 0; row < unsigned(FirstTestRow); ++row)
        m_grid->SetRowHeight(row, RowHeight, false);
    m_grid->SetEditable(true);
    m_grid->SetImageList(&m_images);
    const struct
    {
        const char* key;
        const char* text;
        unsigned width;
    } columns[] = {{"COL_TESTNUM", "Test Number", 40},
                   {"COL_TYPE", "Type", 75},
                   {"LABEL_FUNCDESC", "Functional Description", 325},
                   {"COL_STATUS", "Status", 75}};
    for (unsigned col = 0; col < 4; ++col) {
        for (unsigned row = 0; row < 3; ++row) {
            if (row > 0 || !m_grid->GetCell(row, col))
                m_grid->SetCell(row, col, new fixed_cell_data, 0, false);
            m_grid->GetCell(row, col)->SetText(QString());
        }
        base_cell_table* header = m_grid->GetCell(2, col);
        header->SetText(Text(RodeUi, QString::fromLatin1(columns[col].key), QString::fromLatin1(columns[col].text)));
        header->SetFont(m_font);
        // The widths are the least a column takes: a heading reads whole in any language.
        const long width = std::max(long(columns[col].width), header->MeasureCellWidth(&m_font, QRect()));
        m_grid->SetColWidth(col, unsigned(width), false);
    }
}

void CEasyValidationDlg::FillStepGrid()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    while (m_grid->GetRowCount() > FirstTestRow)
        m_grid->DeleteRow(quint32(m_grid->GetRowCount() - 1), false);
    if (m_input) {
        m_grid->setUpdatesEnabled(false);
        int position = 0;
        for (const auto& test : InputTests())
            AddTestRow(*test, position++);
        if (!m_outputs.empty() && AddOutputColumns() > 0) {
            for (int row = FirstTestRow; row < m_grid->GetRowCount(); ++row)
                SetStatus(row, AllOutputsPassed(row));
        }
        m_grid->setUpdatesEnabled(true);
        m_grid->viewport()->update();
    }
    QApplication::restoreOverrideCursor();
}

int CEasyValidationDlg::AddTestRow(const ValidationParam& test, int position)
{
    const quint32 row = m_grid->InsertItemRow(QString::number(test.GetTestNum()), false, RowHeight);
    base_cell_table* number = m_grid->GetCell(row, 0);
    number->SetTextFormat(CentredText);
    number->SetFont(m_font);
    auto* type = new fixed_cell_data;
    type->SetText(m_typeNames.value(int(test.GetType())));
    m_grid->SetCell(row, 1, type, RowHeight, false);
    auto* description = TestCells::DescriptionCell<CGridCellTip>(test, quint32(position), LeftText);
    description->EnableTxtEditing(0);
    m_grid->SetCell(row, 2, description, RowHeight, false);
    const auto onStatus = [this](unsigned r, unsigned, const QPoint&, const checkbox_cell_data*, const CTableCtrl*,
                                 int checkBefore) { return OnStatusClick(int(r), checkBefore); };
    auto* status = new checkbox_cell_data(onStatus, CentredText, test.GetPassed() ? 1 : 0);
    status->SetFont(m_font);
    m_grid->SetCell(row, StatusColumn, status, RowHeight, false);
    SetStatus(int(row), test.GetPassed() != 0);
    m_grid->AutoSizeRowHeight(row);
    return int(row);
}

void CEasyValidationDlg::SetStatus(int row, bool passed)
{
    auto* status = dynamic_cast<checkbox_cell_data*>(m_grid->GetCell(unsigned(row), StatusColumn));
    if (!status)
        return;
    status->SetCheck(passed ? 1 : 0);
    status->SetText(m_statusNames.value(passed ? 1 : 0));
    status->SetBkColor(passed ? PassedColour : FailedColour);
    m_grid->RedrawCell(row, StatusColumn);
}

int CEasyValidationDlg::AddOutputColumns()
{
    const int zone = m_zoneFilter->currentIndex() < 0 ? -1 : m_zoneFilter->currentData().toInt();
    std::vector<int> shown;
    for (int i = 0; i < int(m_outputs.size()); ++i) {
        if (zone < 0 || elementOf(m_outputs[size_t(i)].output)->GetAccessPointId() == zone)
            shown.push_back(i);
    }
    if (shown.empty())
        return 0;
    // The table is rebuilt with room for the outputs; the header and test rows are kept.
    std::vector<std::vector<std::unique_ptr<base_cell_table>>> kept;
    std::vector<long> heights;
    for (int row = 0; row < m_grid->GetRowCount(); ++row) {
        heights.push_back(m_grid->GetRowHeight(unsigned(row)));
        kept.emplace_back();
        for (unsigned col = 0; col < FirstOutputColumn; ++col) {
            base_cell_table* cell = m_grid->GetCell(unsigned(row), col);
            kept.back().emplace_back(cell ? cell->clone() : nullptr);
        }
    }
    std::vector<long> widths;
    for (unsigned col = 0; col < FirstOutputColumn; ++col)
        widths.push_back(m_grid->GetColWidth(col));
    m_grid->DeleteAllRows(false);
    m_grid->SetTableSizes(75, RowHeight, unsigned(kept.size()) - 1, unsigned(FirstOutputColumn - 1 + shown.size()),
                          true, true, 0);
    for (unsigned row = 0; row < kept.size(); ++row) {
        for (unsigned col = 0; col < FirstOutputColumn; ++col)
            if (kept[row][col])
                m_grid->SetCell(row, col, kept[row][col].release(), 0, false);
        m_grid->SetRowHeight(row, unsigned(heights[row]), false);
    }
    for (unsigned col = 0; col < FirstOutputColumn; ++col)
        m_grid->SetColWidth(col, unsigned(widths[col]), false);

    bool farEnd = false;
    bool ossdNames = false;
    for (size_t i = 0; i < shown.size(); ++i)
        AddOutputColumn(shown[i], FirstOutputColumn + int(i), farEnd, ossdNames);
    m_outputColumns = int(shown.size());
    m_grid->SetRowHeight(1, ossdNames ? 80 : farEnd ? 72 : 40, false);
    return m_outputColumns;
}

QString CEasyValidationDlg::OutputLabel(const OutLinkPair& pair, bool& farEnd, bool& ossdNames) const
{
    const CLayoutElement* output = elementOf(pair.output);
    QString label;
    if (m_labelOption == 0) {
        label = QString::asprintf("%04ld", output->GetId());
        if (const CLayoutContainer* container = output->GetContainer())
            label = QString::asprintf("%04ld\r\n(%04ld)", container->GetId(), output->GetId());
    } else {
        label = output->GetUserCode().isEmpty() ? m_noUserCode : output->GetUserCode();
    }
    const CLayoutElement* far = pair.link->GetOutputElement();
    if (pair.link->GetOutputId() != output->GetId() && far) {
        QString tag;
        far->GetTagId(tag);
        label += QStringLiteral("\r\n") + tag;
        farEnd = true;
        QString names;
        const CMovrekDoc* document = Document();
        if (output->IsOutput() && document && document->GetOSSDNamesFromOutToInput(output, m_input, names, far) > 0) {
            label += QStringLiteral("\r\n") + names;
            ossdNames = true;
        }
    }
    return label;
}

void CEasyValidationDlg::AddOutputColumn(int pairIndex, int col, bool& farEnd, bool& ossdNames)
{
    const OutLinkPair& pair = m_outputs[size_t(pairIndex)];
    const CLayoutElement* output = elementOf(pair.output);
    const unsigned column = unsigned(col);
    const quint32 labelColour = output->GetLabelColor();

    auto* picture = new fixed_cell_data;
    const CMovrekAppServices* services = Services();
    picture->SetImgIndx(services ? services->LayoutElementIdToImgIndex(output->GetType()) : -1);
    picture->SetBkColor(labelColour);
    picture->SetItemData(quint32(pairIndex));
    m_grid->SetCell(0, column, picture, 0, false);
    const int pictureWidth = m_images.IsCreated() ? m_images.CellSize().width() : 32;
    const int pictureHeight = m_images.IsCreated() ? m_images.CellSize().height() : 32;
    if (m_grid->GetRowHeight(0) < pictureHeight + 4 * CellMargin)
        m_grid->SetRowHeight(0, unsigned(pictureHeight + 4 * CellMargin), false);

    auto* label = new CGridCellTip;
    label->SetTipText(output->GetDescription());
    label->SetText(OutputLabel(pair, farEnd, ossdNames));
    label->SetTextFormat(CentredText);
    label->SetFont(m_font);
    label->EnableTxtEditing(0);
    const bool missingCode = m_labelOption != 0 && output->GetUserCode().isEmpty();
    label->SetTextColor(missingCode ? RGBValue(255, 0, 0) : fromQColor(palette().color(QPalette::WindowText)));
    m_grid->SetCell(1, column, label, 0, false);

    const auto onButton = [this](unsigned, unsigned c, const QPoint&, button_cell_data*, const CTableCtrl*) {
        OnOutputButton(int(c));
    };
    m_grid->SetCell(2, column, new button_cell_data(onButton), 0, false);
    m_grid->SetRowHeight(2, 16 + 2 * CellMargin, false);

    // An id and the tag it is reached through need their room as much as a user code does.
    const long width = std::max(long(pictureWidth + 4 * CellMargin), label->MeasureCellWidth(&m_font, QRect()));
    m_grid->SetColWidth(column, unsigned(width), false);

    const ValidationParamList& steps = m_pairSteps[size_t(pairIndex)];
    const auto onStep = [this](unsigned r, unsigned c, const QPoint&, const checkbox_cell_data*, const CTableCtrl*,
                               int) { return OnStepClick(int(r), int(c)); };
    for (size_t k = 0; k < steps.size() && FirstTestRow + int(k) < m_grid->GetRowCount(); ++k) {
        const ValidationParam& step = *steps[k];
        auto* cell = new CStepCheckCell(onStep, CentredText, step.GetPassed() ? 1 : 0, !step.IsIOTest());
        cell->SetBkColor(labelColour);
        cell->SetItemData(quint32(k));
        m_grid->SetCell(unsigned(FirstTestRow + int(k)), column, cell, 0, false);
    }
}

bool CEasyValidationDlg::AllOutputsPassed(int row) const
{
    for (int col = FirstOutputColumn; col < FirstOutputColumn + m_outputColumns; ++col) {
        const auto* cell = dynamic_cast<const checkbox_cell_data*>(m_grid->GetCell(unsigned(row), unsigned(col)));
        if (cell && !cell->GetCheck())
            return false;
    }
    return true;
}

int CEasyValidationDlg::OnStatusClick(int row, int checkBefore)
{
    if (!m_input)
        return 0;
    const bool passed = !checkBefore;
    SetStatus(row, passed);
    for (int col = FirstOutputColumn; col < FirstOutputColumn + m_outputColumns; ++col) {
        if (auto* cell = dynamic_cast<checkbox_cell_data*>(m_grid->GetCell(unsigned(row), unsigned(col)))) {
            cell->SetCheck(passed ? 1 : 0);
            m_grid->RedrawCell(row, col);
        }
    }
    m_modified = true;
    // The cell was set here; it must not turn itself over again.
    return 0;
}

int CEasyValidationDlg::OnStepClick(int row, int col)
{
    if (!m_input)
        return 0;
    UpdateRowStatus(row, col);
    m_modified = true;
    // The steps follow the status; a click does not turn one over.
    return 0;
}

void CEasyValidationDlg::UpdateRowStatus(int row, int col)
{
    const auto* clicked = dynamic_cast<const checkbox_cell_data*>(m_grid->GetCell(unsigned(row), unsigned(col)));
    SetStatus(row, clicked && clicked->GetCheck() && AllOutputsPassed(row));
}

void CEasyValidationDlg::OnOutputButton(int col)
{
    if (!m_input)
        return;
    const base_cell_table* picture = m_grid->GetCell(0, unsigned(col));
    if (!picture || picture->GetItemData() >= m_outputs.size())
        return;
    OutLinkPair& pair = m_outputs[picture->GetItemData()];
    CEasyValTestDlg dialog(this);
    dialog.SetElement(m_input);
    dialog.SetNotes(pair.notes);
    dialog.SetPosition(QCursor::pos());
    RunModal(dialog);
    pair.notes = dialog.Notes();
    m_modified = true;
}

void CEasyValidationDlg::SaveStepResults()
{
    auto* validable = dynamic_cast<CValidableElement*>(m_input);
    if (m_outputs.empty() || !validable)
        return;
    std::map<CLayoutLink*, bool> shownLinks;
    for (int col = FirstOutputColumn; col < FirstOutputColumn + m_outputColumns; ++col) {
        const int pairIndex = int(m_grid->GetCell(0, unsigned(col))->GetItemData());
        ValidationParamList& steps = *PairSteps(pairIndex);
        for (int row = FirstTestRow; row < m_grid->GetRowCount(); ++row) {
            const auto* cell = dynamic_cast<const checkbox_cell_data*>(m_grid->GetCell(unsigned(row), unsigned(col)));
            if (cell && cell->GetItemData() < steps.size())
                steps[cell->GetItemData()]->SetPassed(cell->GetCheck());
        }
        shownLinks[m_outputs[size_t(pairIndex)].link] = true;
    }
    // Every pair's steps reach its link, renewed lists of hidden outputs too, with the notes.
    for (size_t i = 0; i < m_outputs.size(); ++i) {
        const OutLinkPair& pair = m_outputs[i];
        ValidationParamList& steps = m_pairSteps[i];
        for (int k = 0; k < pair.notes.size() && k < int(steps.size()); ++k)
            steps[size_t(k)]->SetNote(pair.notes.at(k));
        const long outputId = elementOf(pair.output)->GetId();
        const ValidationParamList* stored = pair.link->GetStepbyStepValParams(outputId, 0);
        if (!stored || !sameSteps(*stored, steps))
            pair.link->ReplaceStepByStepValParams(outputId, steps);
    }
    // A link that carries the steps of several outputs is validated once all of them passed.
    for (auto& [link, validated] : shownLinks) {
        for (const OutLinkPair& pair : m_outputs)
            if (pair.link == link)
                validated = validated && pair.link->HasValStepByStepCompleted(elementOf(pair.output)->GetId());
        link->SetValidation(validated ? 1 : 0);
    }
    FollowOutputSteps(*validable, m_outputs);
    m_modified = false;
}
