#pragma once

#include "app/TUpdatableView.h"
#include "layout/CLayoutObjectList.h"
#include "riskui/CLayoutTabCommands.h"

#include <QIcon>
#include <QList>
#include <QString>
#include <QTreeWidget>

#include <functional>
#include <memory>
#include <vector>

class CImageList;
class CMovrekDoc;
namespace LayoutMatrixSpace {
class CLayoutBridge;
class CLayoutContainer;
class CLayoutElement;
class CLayoutLink;
class CLayoutLogicBlock;
class CLayoutObject;
} // namespace LayoutMatrixSpace
namespace LayoutMatrixUI {
class CLayoutViewBasic;
}

namespace RiskAssessmentUI {

// What a message of the log concerns, kept by layout id so that a message outlives the
// object it names: an element by its id, a link by the ids of its two ends.
struct errorItem
{
    long elementId = -1;
    long linkInputId = -1;
    long linkOutputId = -1;
    int kind = 0;
    bool HasObject() const { return elementId >= 0 || linkInputId >= 0 || linkOutputId >= 0; }
};

// The requirements log of the layout's tabbed bottom view: the layout verified against the
// rules of a safety layout, one row per finding. Changes to the project only mark the log; it
// is rebuilt when the program is idle, so a burst of changes costs one rebuild. Modules add
// findings of their own and read back the stop count.
class CLogView : public TUpdatableView<QTreeWidget>, public CLayoutTabCommands
{
    Q_OBJECT
public:
    enum Kind { KindStop = 0, KindWarning = 1, KindInfo = 2 };
    // The messages, by their index in the formats.
    enum Format
    {
        FmtNoLink = 0,
        FmtContainerEmpty,
        FmtInvalidLogic,
        FmtNoZone,
        FmtExcluded,
        FmtAutoResetWithReset,
        FmtNoInputs,
        FmtNoPLC,
        FmtBridgeOpen,
        FmtOutputNoSF,
        FmtAuxRelayNoSF,
        FmtSFNotOnPL,
        FmtElementNotInSF,
        FormatCount
    };
    explicit CLogView(QWidget* parent = nullptr);
    ~CLogView() override;

    void SetDocument(CMovrekDoc* document) { m_document = document; }
    CMovrekDoc* GetDocument() const { return m_document; }

    void SetRefreshPending() { m_refreshPending = true; }
    bool IsRefreshPending() const { return m_refreshPending; }
    // Verifies the layout anew: the list is emptied, every rule runs, the pending mark clears.
    void UpdateLog();
    // Every hint but 1 and 2 (access points, hazards) rebuilds the log.
    void OnUpdate(QWidget* sender, qintptr hint, CObject* hintObject) override;

    bool AddStopMsg(const LayoutMatrixSpace::CLayoutObject* object, const QString& text);
    bool AddWarningMsg(const LayoutMatrixSpace::CLayoutObject* object, const QString& text);
    bool AddInfoMsg(const LayoutMatrixSpace::CLayoutObject* object, const QString& text);
    bool AddStopMsg(const QString& text) { return AddStopMsg(nullptr, text); }
    bool AddWarningMsg(const QString& text) { return AddWarningMsg(nullptr, text); }
    bool AddInfoMsg(const QString& text) { return AddInfoMsg(nullptr, text); }
    // The stop messages, whoever added them.
    int GetErrorMsgCount() const;
    int GetMessageCount() const { return int(m_messages.size()); }
    const errorItem& GetMessage(int index) const { return m_messages[std::size_t(index)]; }
    QString GetFormat(int index) const { return m_formats[index]; }
    void Clear();

    // The tag is made only for a message: most elements pass every check.
    void VerifyElement(const LayoutMatrixSpace::CLayoutObjectList& links, const LayoutMatrixSpace::CLayoutElement& element,
                       const std::function<QString()>& tagOf);
    void VerifyLogicBlock(const LayoutMatrixSpace::CLayoutObjectList& links,
                          const LayoutMatrixSpace::CLayoutLogicBlock& block);
    // False, after its warning, for an empty container; true otherwise and without one.
    bool VerifyContainerCount(const LayoutMatrixSpace::CLayoutContainer* container);
    // The element checks on every element held; the number held.
    int VerifyContainerElements(const LayoutMatrixSpace::CLayoutObjectList& links,
                                const LayoutMatrixSpace::CLayoutContainer& container);
    void VerifyBridge(const LayoutMatrixSpace::CLayoutBridge& bridge);

    // Selects the object of the row's message in the active layout view.
    void OnNMDblclk(int row);

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    bool AddLogMsg(const LayoutMatrixSpace::CLayoutObject* object, const QString& text, int kind);
    void ProcessLayoutElements(const LayoutMatrixSpace::CLayoutObjectList& elements,
                               const LayoutMatrixSpace::CLayoutObjectList& links);
    void ProcessLayoutLinks(CMovrekDoc& document);
    bool VerifyElementOnSFArchitecture(const CMovrekDoc& document, const LayoutMatrixSpace::CLayoutLink& link,
                                       const LayoutMatrixSpace::CLayoutElement& target);
    QString Message(int format, std::initializer_list<QVariant> arguments) const;
    QString TypeName(const LayoutMatrixSpace::CLayoutElement& element) const;
    // The element as the user named it: its user code, else its place in its container, else its tag.
    static QString ElementName(const LayoutMatrixSpace::CLayoutElement& element);
    // The object of the message in the document, or null when it is gone.
    LayoutMatrixSpace::CLayoutObject* FindObject(const errorItem& item) const;

    CMovrekDoc* m_document = nullptr;
    bool m_refreshPending = false;
    QString m_kindTexts[3];
    QString m_type15Name;
    QString m_formats[FormatCount];
    std::unique_ptr<CImageList> m_images;
    QIcon m_kindIcons[3];
    std::vector<errorItem> m_messages;
    // While the log is rebuilt its rows are gathered here and shown at once at the end.
    QList<QTreeWidgetItem*> m_pendingRows;
    bool m_rebuilding = false;
};

} // namespace RiskAssessmentUI
