#include "modules/reqmatrix/dialogs/ElementIdentifierCheck.h"

#include "document/CMovrekDoc.h"
#include "layout/CLayoutElement.h"
#include "modules/reqmatrix/ReqMatrixModule.h"
#include "platform/MessageBoxStyles.h"
#include "serialization/SafeFormat.h"

using ReqMatrixModule::RodeUi;

namespace {

void warn(const QString& key, const QString& defaultText)
{
    ReqMatrixModule::MessageBox(ReqMatrixModule::Text(RodeUi, key, defaultText),
                                MsgBox::MB_OK | MsgBox::MB_ICONEXCLAMATION);
}

} // namespace

ElementIdentifierCheck::ElementIdentifierCheck(CMovrekDoc& document, const LayoutMatrixSpace::CLayoutElement& element)
    : m_document(document)
    , m_element(element)
{
}

ElementIdentifierCheck::Verdict ElementIdentifierCheck::Check(qint64 id, bool readable) const
{
    const CIdGenerator& generator = m_document.GetLayoutIdGenerator();
    long first = 0;
    long last = 0;
    // A type without a range of its own sets no bounds.
    const bool ranged = generator.GetRangeForId(qint16(m_element.GetType()), first, last);
    if (!readable || (ranged && (id < first || id > last))) {
        warn(QStringLiteral("MSG_ERROR_IDRANGE"),
             QStringLiteral("The specified element identifier is outside the allowed range, please enter a new one."));
        return Refused;
    }
    if (generator.FindId(long(id))) {
        warn(QStringLiteral("MSG_ERROR_IDEXISTS"),
             QStringLiteral("The specified element identifier already exists, please enter a new one."));
        return Refused;
    }
    if (m_guardPLDiagram && m_document.GetPLGfxData().IsLayoutIdInUse(m_element.GetId())) {
        warn(QStringLiteral("MSG_ERR_ELID_REFINPL"),
             QStringLiteral("The element is used in PL Diagram, identifier of elements with attached subsystems could "
                            "not be changed."));
        return RestoreOwn;
    }
    if (ranged && id == last) {
        const QString question = SafeFormat(
            ReqMatrixModule::Text(RodeUi, QStringLiteral("MSG_ERROR_MAXIDINPUT"),
                                  QStringLiteral("WARNING: The specified id '%d' is the maximun allowed Id for this "
                                                 "element type.\nIf you use this Id you'll not be able to add more "
                                                 "elements of this type.\nDo you want to continue?")),
            {qlonglong(id)});
        if (ReqMatrixModule::MessageBox(question, MsgBox::MB_YESNO | MsgBox::MB_ICONEXCLAMATION) != MsgBox::IDYES)
            return RestoreOwn;
    }
    return Accepted;
}

QString ElementIdentifierCheck::RangeText(CMovrekDoc* document, const LayoutMatrixSpace::CLayoutElement* element)
{
    long first = 0;
    long last = 0;
    if (!element || !document ||
        !document->GetLayoutIdGenerator().GetRangeForId(qint16(element->GetType()), first, last))
        return QStringLiteral("-");
    return QStringLiteral("%1 - %2").arg(first).arg(last);
}
