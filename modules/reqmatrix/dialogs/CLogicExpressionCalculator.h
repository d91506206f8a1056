#pragma once

#include "layout/CLogicBlockExpression.h"
#include "layout/LayoutElementAndContainer.h"

#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class CMovrekDoc;
class QLineEdit;
class QListWidget;
class QListWidgetItem;
namespace LayoutMatrixSpace {
class CLayoutLogicBlock;
}

namespace LayoutMatrixUI {

// How both logic block editors write a block's expression: the block's input operands, a
// calculator that changes the block's tokens at once, the expression typed or shown as text
// and by user codes, and Verify. Verify replaces the block's tokens by the parse of the text;
// after a failed Verify the block counts as invalid until its tokens change again.
class CLogicExpressionCalculator : public QWidget
{
    Q_OBJECT
public:
    enum class Editor { LogicBlock, ResetLogicBlock };
    // Beyond the parse results: labels are shown by user code and an operand has none.
    static constexpr int MissingUserCode = 7;

    explicit CLogicExpressionCalculator(Editor editor, QWidget* parent = nullptr);

    // The block's input operands listed anew; its expression is shown and kept as the text MR
    // brings back.
    void SetBlock(CMovrekDoc* document, LayoutMatrixSpace::CLayoutLogicBlock* block);
    // The logic block editor's condition for a verified expression: every output switched.
    void SetOutputsCheck(std::function<bool()> outputsSwitched) { m_outputsSwitched = std::move(outputsSwitched); }

    // One entry per link into the block, or per detection field of an input with them.
    void FillInputOperands();
    // Shows the block's expression; the number of operands without a user code.
    int RefreshDisplay();
    // 1 when the block's expression names every input of the operand list and nothing else; the
    // block's valid status follows unless the expression is incomplete.
    int CheckValidity();
    void Verify();

signals:
    // After Verify: whether the editor may close with OK.
    void VerifyFinished(bool okAllowed);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct CalculatorKey
    {
        const char* text;
        LayoutMatrixSpace::LogicParam::Kind kind;
    };
    static const CalculatorKey Keys[6];

    QLayout* buildCalculator();
    // The operand an entry adds: the tag, ".DFnn" for a detection field, and in the reset
    // editor a reset element's own id.
    QString OperandText(const LayoutMatrixSpace::LayoutElementAndContainer& entry) const;
    void addKey(int index);
    // Every change of the block's tokens ends a failed Verify's hold and shows the expression.
    void changeTokens(const std::function<void(LayoutMatrixSpace::CLogicBlockExpression&)>& change);
    void appendToken(const LayoutMatrixSpace::LogicParam& token);
    void appendSelectedOperand();
    // The user-code form of the expression into its field; the missing codes, or nullopt when
    // an operand names no element of the layout.
    std::optional<int> showUserCodes(const LayoutMatrixSpace::CLogicBlockExpression& expression);
    bool namesExactlyTheInputs(const LayoutMatrixSpace::CLogicBlockExpression::InputMap& used) const;
    void showParseError(int code, const QString& token) const;
    QString noUserCodeText() const;

    Editor m_editor;
    CMovrekDoc* m_document = nullptr;
    LayoutMatrixSpace::CLayoutLogicBlock* m_block = nullptr;
    std::function<bool()> m_outputsSwitched;
    std::vector<LayoutMatrixSpace::LayoutElementAndContainer> m_entries;
    QString m_savedText;
    std::optional<int> m_rememberedOperator;
    // A Verify failed and the block's tokens have not changed since.
    bool m_verifyFailed = false;

    QListWidget* m_inputs;
    QLineEdit* m_expression;
    QLineEdit* m_userCodes;
};

} // namespace LayoutMatrixUI
