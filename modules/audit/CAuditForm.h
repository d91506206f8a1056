#pragma once

#include "app/CFormView.h"
#include "app/TUpdatableView.h"
#include "platform/CObject.h"
#include "platform/CRuntimeClass.h"

class CMovrekDoc;

namespace Audit {

class CAuditDoc;

// The view of the audit tab: the buttons of the audit's operations, the list of the project's
// machines and a tab holding the view of the one machine shown. It keeps no audit data of its
// own: everything it shows is the project's.
class CAuditForm : public TUpdatableView<CFormView>, public CObject
{
    Q_OBJECT
    QENTAR_DECLARE_DYNAMIC(CAuditForm)
public:
    // The program creates the tab's view by its class, without a document: the form then
    // works on the program's active project.
    explicit CAuditForm(QWidget* parent = nullptr);
    explicit CAuditForm(CMovrekDoc* document, QWidget* parent = nullptr);
    ~CAuditForm() override;

    CMovrekDoc* GetDocument() const;
    // The audit data of the document; null without one.
    CAuditDoc* GetAuditDocument() const;

private:
    CMovrekDoc* m_document = nullptr;
};

} // namespace Audit
