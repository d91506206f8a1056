#pragma once

#include "controls/CDialogExPos.h"
#include "modules/reqmatrix/dialogs/CLogicExpressionCalculator.h"

class CMovrekDoc;
class QBoxLayout;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidgetItem;
class QPushButton;
namespace LayoutMatrixSpace {
class CLayoutElement;
class CLayoutLogicBlock;
} // namespace LayoutMatrixSpace

namespace LayoutMatrixUI {

class CLayoutViewBasic;

// What the editors of logic blocks and reset logic blocks share: the block's name, access point,
// PLC, condition text and links, its expression with the calculator, and how they close. Every
// change is written into the block at once; closing without OK restores nothing and stores
// whether the block is valid.
class CLogicBlockEditorBase : public CDialogExPos
{
    Q_OBJECT
public:
    ~CLogicBlockEditorBase() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CLogicExpressionCalculator& Calculator() const { return *m_calculator; }

    void accept() override;
    void reject() override;
    void setVisible(bool visible) override;

protected:
    CLogicBlockEditorBase(unsigned templateId, CLogicExpressionCalculator::Editor editor, QWidget* parent);

    // The place below the expression for the editor's own lists.
    QBoxLayout& ownArea() const { return *m_ownArea; }
    QLabel* conditionStep() const { return m_conditionStep; }
    QPushButton* okButton() const { return m_ok; }

    // The lists of the block's links that the editor shows besides its input operands.
    virtual void FillLinkedLists() = 0;
    // Whether the block's links leave nothing to assign before it is complete.
    virtual bool LinksAssigned() const { return true; }
    // The editor's own texts, after the shared ones.
    virtual void TranslateOwnTexts() = 0;

    // A list entry of a linked element: "label - description" with the element's picture.
    static QListWidgetItem* elementItem(const LayoutMatrixSpace::CLayoutElement& element);
    // The layout view that adds links and shows their switch types; null when the tab has none.
    static CLayoutViewBasic* layoutView();
    static void redrawLayoutView();

    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutLogicBlock* m_block = nullptr;

private:
    void OnInitDialog();
    void translateTexts();
    void fillAccessPoints();
    void fillPLCs();
    void OnAddLinks();
    void OnDeleteLinks();
    void refillLinks();

    CLogicExpressionCalculator* m_calculator;
    QLabel* m_expressionStep;
    QLabel* m_conditionStep;
    QLabel* m_nameLabel;
    QLineEdit* m_name;
    QLabel* m_accessPointLabel;
    QComboBox* m_accessPoints;
    QComboBox* m_plcs;
    QLineEdit* m_condition;
    QBoxLayout* m_ownArea;
    QPushButton* m_addLinks;
    QPushButton* m_deleteLinks;
    QPushButton* m_ok;
    QPushButton* m_cancel;
};

} // namespace LayoutMatrixUI
